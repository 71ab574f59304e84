#pragma once

#include "framework/Prelude.h"

/// A spinning wheel that removes its own object once the platform is ready.
class InitializationScreenScript : public Component {
public:
    static inline Ref<InitializationScreenScript> instance;

    Ref<Transform> spinningWheel;

protected:
    void Awake() override;

private:
    Routine SpinUntilReady();
};
