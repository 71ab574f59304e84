#pragma once

#include "framework/Prelude.h"

/// The toilet's two short scenes, each of which unlocks a jar.
class WCScript : public Component {
public:
    enum class ActionType { undefined, piss, poop };

    /// Cuts short any scene under way.
    static void StartAction(ActionType actionType);
    static bool IsPerformingAction() { return instance && instance->action.IsRunning(); }

    static void ForceClose_Death();
    static bool IsForceClosing() { return instance && instance->forceClose_Death; }

    static inline Ref<WCScript> instance;

    Ref<GameObject> actualPiss;

protected:
    void Awake() override;

private:
    Routine ActionRoutine(ActionType type);

    RoutineHandle action;
    bool forceClose_Death = false;
};
