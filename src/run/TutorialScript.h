#pragma once

#include "framework/Prelude.h"

/// The creditor's guided tour of the room, offered at the start of a first run.
class TutorialScript final : public Component {
public:
    static inline Ref<TutorialScript> instance;

    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }
    static void StartTutorial();

    /// Active exactly while the tour runs.
    Ref<GameObject> holder;

private:
    void Awake() override { instance = this; }
    void Start() override { holder->SetActive(false); }

    Routine Tour();

    RoutineHandle tour;
};
