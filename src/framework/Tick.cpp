#include "framework/Tick.h"

namespace Brivo {

void Tick::Routine() {
    _time = Clock::Delta();
    _timeUnscaled = Clock::UnscaledDelta();
    _freezeTime -= _time;
    _timePassed += _time;
    if (IsGameRunning())
        _timePassedPausable += _time;
}

} // namespace Brivo
