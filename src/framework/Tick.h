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

    // The frame's deltas, and their sums. The pausable sums leave out the frames in which the game was not running.
    static inline float _time = 0;
    static inline float _timeFixed = 0;
    static inline float _timeUnscaled = 0;
    static inline float _timeFixedUnscaled = 0;
    static inline float _timePassed = 0;
    static inline float _timePassedPausable = 0;
    static inline float _timePassedUnscaled = 0;
    static inline float _timePassedPausableUnscaled = 0;

    /// Phases counted in fixed steps. Each loses 1 in a frame that takes it above 1, so it stays near 0 to 1.
    static inline float _timePassed01 = 0;
    static inline float _timePassedPausable01 = 0;
    static inline float _timePassedUnscaled01 = 0;
    static inline float _timePassedPausableUnscaled01 = 0;

private:
    static inline float _freezeTime = 0;
};

} // namespace Brivo
