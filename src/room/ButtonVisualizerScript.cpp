/*
 * Plays a press as a timer that Update runs from 0 to 1 and back, using it to blend from the
 * resting pose to the pressed one.
 */
#include "room/ButtonVisualizerScript.h"

#include "framework/Tick.h"
#include "ui/DiegeticMenuElement.h"

namespace {

/// Strokes per second, in or out.
constexpr float ANIM_SPEED = 8;

} // namespace

void ButtonVisualizerScript::Press() {
    if (!runningAnimation)
        AnimationReset(true);
}

void ButtonVisualizerScript::AnimationReset(bool runningState) {
    runningAnimation = runningState;
    animTimer = 0;
    animDirection = 1;
}

void ButtonVisualizerScript::Awake() {
    if (!myElement)
        myElement = gameObject->GetInParent<DiegeticMenuElement>();
    // Each frame is measured from this pose, so strokes do not add up.
    buttonStartingLocalPosition = myButtonTransform->LocalPosition();
    buttonStartingLocalEuler = myButtonTransform->LocalEuler();
    if (selfDetect)
        myElement->onSelectCallback.Add(this, &ButtonVisualizerScript::Press);
}

void ButtonVisualizerScript::Update() {
    if (!runningAnimation || !Tick::IsGameRunning())
        return;
    // At speed 8 each way takes an eighth of a second, a full press a quarter.
    animTimer += animDirection * ANIM_SPEED * Tick::Time();
    if (animDirection > 0 && animTimer >= 1) {
        animTimer = 1;
        animDirection = -1;
    } else if (animDirection < 0 && animTimer <= 0) {
        // Puts the timer at 0, so the lines below restore the exact resting pose.
        AnimationReset(false);
    }
    myButtonTransform->SetLocalPosition(buttonStartingLocalPosition + targetLocalPosOffset * animTimer);
    myButtonTransform->SetLocalEuler(buttonStartingLocalEuler + targetLocalEuler * animTimer);
}
