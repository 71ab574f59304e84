#pragma once

#include <cstdint>

namespace engine {

/// The engine's time, in seconds. It moves only between frames.
class Clock {
public:
    /// The step of physics and FixedUpdate.
    static constexpr float kFixedDelta = 0.02f;

    /// The length of this frame, times `scale`.
    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }

    /// The sum of all deltas so far.
    static double Now() { return now_; }
    static double UnscaledNow() { return unscaledNow_; }

    /// The number of this frame, from 1.
    static int64_t Frame() { return frame_; }

    /// Begins a frame. Called by the frame loop.
    static void Advance(float unscaledDelta) {
        ++frame_;
        unscaledDelta_ = unscaledDelta;
        delta_ = unscaledDelta * scale;
        unscaledNow_ += unscaledDelta_;
        now_ += delta_;
    }

    static inline float scale = 1;

private:
    static inline float delta_ = 0, unscaledDelta_ = 0;
    static inline double now_ = 0, unscaledNow_ = 0;
    static inline int64_t frame_ = 0;
};

} // namespace engine
