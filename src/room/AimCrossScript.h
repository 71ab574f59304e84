#pragma once

#include "framework/Prelude.h"
#include "ui/Forward.h"

#include <vector>

/// The cross in the middle of the screen while the player can look about. The touch controls for walking follow it.
class AimCrossScript : public Component {
public:
    static bool IsEnabled() { return instance && instance->crossHolder->IsActiveSelf(); }

    static inline Ref<AimCrossScript> instance;

    Ref<GameObject> crossHolder;

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowCaptureMode();

    std::vector<Ref<Image>> myImages;
    bool shouldHideImagesOld = false;
};
