#pragma once

#include "framework/Prelude.h"

class DiegeticMenuElement;

/// Moves a button or lever in and out again.
class ButtonVisualizerScript : public Component {
public:
    /// Ignored while a press is being shown.
    void Press();
    void AnimationReset(bool runningState);

    /// Left empty, it is the nearest one on this object or above.
    Ref<DiegeticMenuElement> myElement;
    Ref<Transform> myButtonTransform = transform;
    /// The pressed pose, measured from the one at rest.
    Vec3 targetLocalPosOffset{0}, targetLocalEuler{0};
    /// Presses by itself when the element is selected.
    bool selfDetect = true;

protected:
    void Awake() override;
    void Update() override;

private:
    Vec3 buttonStartingLocalPosition{0}, buttonStartingLocalEuler{0};
    bool runningAnimation = false;
    float animTimer = 0;
    float animDirection = 1;
};
