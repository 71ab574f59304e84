/*
 * Slides two prompts in from the sides while a shared timer runs and the slot machine is ready for
 * play. SetEnableTime raises the timer; Update counts it down and moves the prompts.
 */
#include "ui/SlotSideUIScript.h"

#include "framework/Feedback.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "room/CameraController.h"
#include "run/GameplayMaster.h"
#include "slot/SlotMachineScript.h"
#include "ui/Habits.h"

namespace {

using Prompt = SlotSideUIScript::Prompt;

constexpr float kHideDistance = 100;

// Takes the present position as the shown one, so it may run only once per prompt. With x = 40 and
// direction -1 the hidden x is -60.
void Stow(Prompt& prompt, float direction) {
    prompt.startPosition = prompt.holder->AnchoredPosition();
    prompt.hidePosition = prompt.startPosition + Vec2(direction * kHideDistance, 0);
    prompt.holder->SetAnchoredPosition(prompt.hidePosition);
}

void Slide(Prompt& prompt, bool shown, InputAction action) {
    Habits::EaseToward(*prompt.holder, shown ? prompt.startPosition : prompt.hidePosition, 20);
    if (shown)
        prompt.text->text = Controls::MapGetLastPrompt_TextSprite_FavorKeyboardOverMouse(0, action, 0);
}

} // namespace

void SlotSideUIScript::SetEnableTime(float time) {
    if (instance)
        instance->enableTimer = std::max(instance->enableTimer, time);
}

void SlotSideUIScript::Awake() {
    instance = this;
    Stow(leftPrompt, -1);
    Stow(rightPrompt, 1);
}

void SlotSideUIScript::Update() {
    if (!PlatformMaster::initialized)
        return;
    _enabledState = enableTimer > 0 && GameplayMaster::GetGamePhase() == GamePhase::gambling &&
                    !SlotMachineScript::IsSpinning() && SlotMachineScript::IsTurnedOn();
    // A failed condition clears the timer, so the prompts do not return by themselves after a
    // spin.
    enableTimer = _enabledState ? enableTimer - Tick::Time() : 0;

    using Side = CameraController::SlotMachineLookingSides;
    const Side side = CameraController::SlotMachineLook_Get();
    Slide(leftPrompt, _enabledState && side != Side::left, InputAction::menuTabLeft);
    Slide(rightPrompt, _enabledState && side != Side::right, InputAction::menuTabRight);
    // Returning only after Slide lets the prompts finish sliding out.
    if (!_enabledState)
        return;
    const Vec2 shake = Feedback::Jitter();
    leftPrompt.backImage->SetAnchoredPosition(shake);
    rightPrompt.backImage->SetAnchoredPosition(shake);
}
