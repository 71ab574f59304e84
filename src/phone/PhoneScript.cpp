/*
 * Runs the phone in the room: its ring, its model and animation, and the switch between on the
 * hook and picked up. ResetForDeadline clears the run's flags for a new call, and Update derives
 * the animation from those flags each frame, not from the state. StateSet opens the call screen
 * when the phone goes from off to on.
 */
#include "phone/PhoneScript.h"

#include "charms/PowerupTriggerAnimController.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "framework/CameraGame.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "phone/PhoneUiScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "slot/FloppySlotScript.h"
#include "ui/DialogueScript.h"
#include "ui/ScreenMenuScript.h"

namespace {

constexpr float kSoundRange = 20;
constexpr float kRingSeconds = 2;

/// The player needs less telling with each debt.
float RingVolume() {
    // Indices 0 and 1 give 0.75, index 3 gives 0.55, and from index 5 on the floor of 0.4 holds.
    const auto debtIndex = static_cast<float>(GameplayData::DebtIndexGet().ToInt64());
    return std::max(0.75f - std::max(debtIndex - 1, 0.0f) / 10, 0.4f);
}

int AnimationIndex() {
    if (PhoneScript::HasNoDialogue())
        return PhoneScript::ANIMATION_NOTHING;
    // HasNoDialogue is true when there is no run, so the run needs no check of its own here.
    const bool heardOnce = GameplayData::Instance()->_phone_pickedUpOnceLastDeadline;
    return heardOnce ? PhoneScript::ANIMATION_MEMO : PhoneScript::ANIMATION_RINGING;
}

} // namespace

void PhoneScript::StateSet(State newState) {
    if (!instance)
        return;
    // IsOn compares against onIntro, so the order of the State values matters. Moves within the
    // off or the on states, such as onIntro to onChoosing, end here without a sound or a second
    // Open.
    const bool wasOn = IsOn();
    instance->state = newState;
    if (IsOn() == wasOn)
        return;
    if (IsOn())
        PhoneUiScript::Open();
    Sound::Play3D(IsOn() ? "SoundPhonePickup" : "SoundPhonePutDown", instance->transform->Position(), kSoundRange);
}

bool PhoneScript::HasNoDialogue() {
    const GameplayData* run = GameplayData::Instance();
    return !instance || !run || run->_phone_abilityAlreadyPickedUp;
}

void PhoneScript::ResetForDeadline() {
    GameplayData* run = GameplayData::Instance();
    if (!instance || !run)
        return;
    // Written directly, not through StateSet, so no put-down sound is played.
    instance->state = State::offNothing;
    run->_phone_pickedUpOnceLastDeadline = false;
    run->_phone_abilityAlreadyPickedUp = false;
    GameplayData::PhoneRerollCostReset(true);
    if (GameplayData::DebtIndexGet() == GameplayData::SixSixSix_GetMinimumDebtIndex())
        run->_phone_bookSpecialCall = true;
    FloppySlotScript::SixSixSixTextureUpdateToIgnoredCallsLevel(true);
}

void PhoneScript::PhoneRing() {
    if (!instance)
        return;
    // A new ring replaces one that is still waiting or sounding, so two never shake the camera
    // together. IsPhoneRinging is true during the waits too.
    instance->ringRoutine.Stop();
    instance->ringRoutine = instance->StartRoutine(instance->Ring());
}

Routine PhoneScript::Ring() {
    // The conditions are waited out one after another, and one that has passed is not looked at
    // again.
    co_await While(PowerupTriggerAnimController::HasAnimations);
    co_await While([] { return GameplayMaster::unlockPowerupFirstTimeDialogueBooked; });
    co_await While(DialogueScript::IsEnabled);
    co_await Seconds(0.5f);

    Sound::Play3D("SoundPhoneRing", transform->Position(), kSoundRange, RingVolume());
    for (float left = kRingSeconds; left > 0;) {
        // Stopping at exactly 0 lets the last pass set shake and vibration to 0. Time runs on
        // behind an open screen menu, which mutes the shaking but does not postpone it.
        left = std::max(left - Tick::Time(), 0.0f);
        if (!ScreenMenuScript::IsEnabled()) {
            CameraGame::Shake(left);
            Controls::VibrationSet(0, left / 2);
        }
        co_await NextFrame();
    }
}

void PhoneScript::Sound_PhoneMemo() {
    Sound::Play3D("SoundPhoneMemo", transform->Position(), 5);
}

void PhoneScript::Awake() {
    instance = this;
    animator = gameObject->GetInChildren<Animator>();
    myOutline = gameObject->GetInChildren<Outline>();
}

void PhoneScript::Start() {
    holderWithoutCornetta->SetActive(false);
    effectsHolder999->SetActive(false);
}

void PhoneScript::Update() {
    if (!PlatformMaster::initialized)
        return;
    mesheHolder->SetActive(GameplayMaster::GetGamePhase() != GamePhase::intro);
    holderWithCornetta->SetActive(!IsOn());
    holderWithoutCornetta->SetActive(IsOn());
    animator->SetInteger("AnimationIndex", AnimationIndex());
    if (GameplayData::NineNineNine_IsTime())
        Show999Look();
}

void PhoneScript::Show999Look() {
    meshRendererWithCornetta->SetSharedMaterial(material_999);
    meshRendererWithoutCornetta->SetSharedMaterial(material_999);
    effectsHolder999->SetActive(!myOutline->IsEnabled());
}
