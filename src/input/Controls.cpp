/*
 * Sets up players, then maps, then callbacks for the first instance, and updates them in a set
 * order; a second instance switches itself off.
 */
#include "input/Controls.h"

#include "framework/Master.h"

namespace Brivo {

void Controls::Awake() {
    if (instance) {
        SetEnabled(false);
        return;
    }
    instance = this;
    PlayersInit();
    GameControlsInit();
    CallbacksInit();
}

int Controls::ExecutionOrder() const {
    return RunsAt::input;
}

void Controls::Update() {
    PlayersUpdate();
    SplitScreenUpdate();
    VibrationUpdate();
    InputActionsUpdate();
    _RemapContextUpdate();
}

} // namespace Brivo
