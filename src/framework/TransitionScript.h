#pragma once

#include "framework/Prelude.h"

namespace Brivo {

/// The short-lived object that covers a scene's entry or exit. There is at most one.
class TransitionScript : public Component {
public:
    /// The transition into the scene that has just begun.
    static TransitionScript* In() { return To(-1, false); }
    /// A transition that ends in a scene change.
    static TransitionScript* To(int sceneIndex, bool skipLoadingScreen);

    static inline Ref<TransitionScript> instance;

protected:
    void Awake() override { instance = this; }
    void Update() override { Finalize(); }

private:
    void Finalize();

    int targetSceneIndex = -1;
    bool skipLoadingScreen = false;
};

} // namespace Brivo
