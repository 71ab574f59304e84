/*
 * Advances the game's clock by one frame: the deltas are read first, then the freeze runs down,
 * then the sums and phases grow.
 */
#include "framework/Tick.h"

namespace Brivo {
namespace {

// 1.2 becomes 0.2, while exactly 1 stays.
void Wrap(float& phase) {
    if (phase > 1)
        phase -= 1;
}

} // namespace

void Tick::Routine() {
    _time = Clock::Delta();
    _timeFixed = Clock::kFixedDelta;
    _timeUnscaled = Clock::UnscaledDelta();
    // The real time that one physics step spans at the current time scale.
    _timeFixedUnscaled = Clock::scale > 0 ? Clock::kFixedDelta / Clock::scale : Clock::kFixedDelta;
    // Comes before IsGameRunning() is asked, so the frame that ends a freeze counts as running:
    // 0.01 left and a step of 0.016 give -0.006.
    _freezeTime -= _time;

    const float steps = _time / _timeFixed;
    const float stepsUnscaled = _timeUnscaled / _timeFixedUnscaled;
    _timePassed += _time;
    _timePassedUnscaled += _timeUnscaled;
    _timePassed01 += steps;
    _timePassedUnscaled01 += stepsUnscaled;
    if (IsGameRunning()) {
        _timePassedPausable += _time;
        _timePassedPausableUnscaled += _timeUnscaled;
        _timePassedPausable01 += steps;
        _timePassedPausableUnscaled01 += stepsUnscaled;
    }

    for (float* phase :
         {&_timePassed01, &_timePassedPausable01, &_timePassedUnscaled01, &_timePassedPausableUnscaled01})
        Wrap(*phase);
}

} // namespace Brivo
