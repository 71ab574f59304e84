#pragma once

#include "framework/Prelude.h"

/// One in every scene: raises the level's events as its scene wakes, starts and ends.
class SceneMaster : public Component {
public:
    /// Subscribes the framework's own handlers to those events.
    static void Initialize();

    static inline Ref<SceneMaster> instance;

    bool isLoadingScene = false;
    bool canSplitScreen = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
