#pragma once

#include "framework/Prelude.h"

namespace Brivo {

/// The game's clock, in seconds. Every timer counts down by Time(), which runs on during a pause; what must hold
/// still asks IsGameRunning().
class Tick {
public:
    static float Time() { return _time; }
    static float TimeUnscaled() { return _timeUnscaled; }
    static float PassedTime() { return _timePassed; }
    static float PassedTimePausable() { return _timePassedPausable; }

    static bool IsGameRunning() { return !Paused && _freezeTime <= 0; }

    /// Holds the game for that long, unless a longer freeze is already running.
    static void FreezeTimer(float seconds) { _freezeTime = std::max(_freezeTime, seconds); }

    /// The frame's step, called by the master.
    static void Routine();

    static inline bool Paused = false;

private:
    static inline float _time = 0;
    static inline float _timeUnscaled = 0;
    static inline float _timePassed = 0;
    static inline float _timePassedPausable = 0;
    static inline float _freezeTime = 0;
};

} // namespace Brivo
