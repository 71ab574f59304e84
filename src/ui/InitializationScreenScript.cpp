/*
 * Turns the wheel each frame until the platform is initialized, then destroys the object that
 * carries it.
 */
#include "ui/InitializationScreenScript.h"

#include "framework/PlatformMaster.h"
#include "framework/Tick.h"

namespace {

constexpr float SPINNING_WHEEL_SPEED = 360;

} // namespace

void InitializationScreenScript::Awake() {
    // A second copy destroys itself and starts no routine, leaving the first as instance.
    if (instance)
        return gameObject->Destroy();
    instance = this;
    StartRoutine(SpinUntilReady());
}

Routine InitializationScreenScript::SpinUntilReady() {
    while (!PlatformMaster::initialized) {
        if (spinningWheel)
            spinningWheel->SetLocalEuler(spinningWheel->LocalEuler() +
                                         kForward * (SPINNING_WHEEL_SPEED * Tick::Time()));
        co_await NextFrame();
    }
    gameObject->Destroy();
}
