/*
 * Plays a call from pickup to hang-up as one routine. Call slides the handset in, runs either the
 * offer or the dead-line tone, then hangs up and may start a closing dialogue. Offer polls for a
 * choice each frame: a pick leads to Reply and ends the call, going back ends it, and a reroll
 * slides the handset in again. A death during the call sets a flag that the routine looks at, so
 * the hang-up still does its clearing up.
 */
#include "phone/PhoneUiScript.h"

#include "engine/render/MeshRenderer.h"
#include "engine/text/TextAnimator.h"
#include "engine/touch/Touch.h"
#include "framework/CameraGame.h"
#include "framework/ClassExtensions.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "persistence/Data.h"
#include "phone/AbilityScript.h"
#include "phone/PhoneScript.h"
#include "phone/PhoneUiButton.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/DialogueScript.h"

namespace {

constexpr float kSoundRange = 20;
constexpr float kSlideSpeed = 20;
constexpr float kToneSeconds = 3;
constexpr float kUnskippableToneSeconds = 1;

bool DismissPressed() {
    return Touch::ButtonDown("BackBtn") || Controls::ActionButton_PressedGet(0, InputAction::menuSelect);
}

/// The handset is drawn by the interface camera, far from the room, but is held to the player's ear.
void PlayAtHandset(std::string_view sound) {
    Sound::Play3D(sound, CameraGame::firstInstance->transform->Position(), kSoundRange);
}

// Clamped, because at ten frames a second the plain step would overshoot for ever.
void Slide(Transform* handset, float toHeight) {
    // Each step covers a share of the distance left, a third at 60 frames a second (20 / 60), so
    // the movement slows near its end. Callers stop within one unit and then set the exact height.
    SetLocalY(handset, Lerp(GetLocalY(handset), toHeight, kSlideSpeed * Tick::Time()));
}

void Blink(PhoneUiButton* button) {
    // At 1440 degrees a second the sine makes four turns, so the button flashes four times a
    // second. Highlight gets false because it is called frame after frame and would otherwise
    // repeat its sound.
    if (Util::AngleSin(Tick::PassedTime() * 1440) > 0)
        button->Highlight(false);
    else
        button->HighlightOff();
}

void SayAfterAPause(std::string_view keyStem) {
    DialogueScript::SetDialogue(false, "DIALOGUE_JUST_THREE_DOTS", fmt::format("{}{}", keyStem, Random::Range(0, 3)));
}

} // namespace

void PhoneUiScript::Open() {
    if (!instance)
        return;
    instance->holder->SetActive(true);
    instance->callRoutine.Stop();
    instance->callRoutine = instance->StartRoutine(instance->Call());
}

void PhoneUiScript::ForceClose_Death() {
    // Without a running call the request is dropped, so it cannot linger and close a later one.
    if (instance && instance->callRoutine.IsRunning())
        instance->forceClose_Death = true;
}

void PhoneUiScript::Awake() {
    instance = this;
    dialogueImageStartPos = dialogueImage->AnchoredPosition();
}

void PhoneUiScript::Update() {
    if (!IsEnabled())
        return;
    const float time = Tick::PassedTime();
    // The two sways take 4 and 6 seconds (360 / 90 and 360 / 60), so the combined movement repeats
    // only every 12.
    phoneRotatorHolder->SetLocalEuler({0, 5 * Util::AngleSin(time * 90), 5 * Util::AngleSin(time * 60 + 90)});
    if (GameplayData::NineNineNine_IsTime())
        cornettaMeshRenderer->SetSharedMaterial(cornettaMaterial_999);
    // The jitter is added to the position stored in Awake; added to the current one, it would make
    // the box wander off.
    dialogueImage->SetAnchoredPosition(dialogueImageStartPos + Feedback::Jitter());
}

Routine PhoneUiScript::Call() {
    // Asked before the call starts, because picking an ability turns HasNoDialogue true and the
    // closing dialogue would then be missed.
    const bool hasOffers = !PhoneScript::HasNoDialogue();
    VirtualCursors::CursorDesiredVisibilitySet(0, true);
    co_await SlideIn();
    if (hasOffers)
        co_await Offer();
    else
        co_await NoLineTone();
    co_await HangUp();
    if (hasOffers && !forceClose_Death)
        ClosingDialogueEvaluate();
}

Routine PhoneUiScript::SlideIn() {
    uiHolder->SetActive(false);
    SetLocalY(phoneHolder, CORNETTA_OUT_OF_SCREEN_Y);
    PlayAtHandset("SoundWooshIn");
    // From -640 at 60 frames a second this takes 16 steps, about a quarter of a second. The speech
    // box and cards stay hidden afterwards, so the caller has to show uiHolder again.
    while (GetLocalY(phoneHolder) < -1) {
        Slide(phoneHolder, 0);
        co_await NextFrame();
    }
    SetLocalY(phoneHolder, 0);
}

Routine PhoneUiScript::NoLineTone() {
    Sound::Play3D("SoundPhoneNoLine", PhoneScript::instance->transform->Position(), kSoundRange);
    for (float heard = Tick::Time(); heard < kToneSeconds && !forceClose_Death; heard += Tick::Time()) {
        // A press in the first second is ignored, a later one cuts the tone short, and without one
        // it ends after three seconds.
        if (heard > kUnskippableToneSeconds && DismissPressed())
            break;
        co_await NextFrame();
    }
    Sound::Stop("SoundPhoneNoLine", true);
}

Routine PhoneUiScript::Offer() {
    selectionIndex = -1;
    int& calls = GameplayData::Instance()->_phone_PickupWithAbilities_OverallCounter;
    calls = SaturatingAdd(calls, 1);
    // Read before DefinePhoneStuff, which sets this flag. Picking up again in the same deadline
    // draws nothing new and so needs no save here.
    const bool drawsOffers = !GameplayData::Instance()->_phone_pickedUpOnceLastDeadline;
    DefinePhoneStuff(false);
    if (drawsOffers)
        SaveCall();
    uiHolder->SetActive(true);
    co_await Seconds(0.5f);

    while (!forceClose_Death) {
        const Choice choice = NavigationUpdate();
        if (choice.abilityPicked)
            co_await Reply(choice.abilityPicked);
        if (choice.abilityPicked || choice.goBack)
            co_return;
        if (choice.rerolled) {
            co_await SlideIn();
            uiHolder->SetActive(true);
        }
        co_await NextFrame();
    }
}

Routine PhoneUiScript::Reply(const AbilityScript* picked) {
    // The selection serves as a place in the list, which holds only once InitializeAll has sorted
    // it and while a button is selected.
    const Ref<PhoneUiButton> chosen = PhoneUiButton::allButtons[selectionIndex];
    for (PhoneUiButton* button : PhoneUiButton::allButtons)
        button->gameObject->SetActive(button == chosen);
    // DismissPressed is not asked during this half second, so the press that picked the card
    // cannot also dismiss the reply.
    for (float left = 0.5f; left > 0;) {
        left -= Tick::Time();
        Blink(chosen);
        co_await NextFrame();
    }

    speech->ShowText(picked->ReplyGetRandom());
    DialogueSound(true);
    while (!DismissPressed()) {
        Blink(chosen);
        co_await NextFrame();
    }
    chosen->HighlightOff();
}

void PhoneUiScript::SaveCall() {
    StartTask(Data::SaveGame(Data::GameSavingReason::phoneSaveTime));
}

Routine PhoneUiScript::HangUp() {
    SaveCall();
    GameplayData::Instance()->_phone_pickedUpOnceLastDeadline = true;
    uiHolder->SetActive(false);
    VirtualCursors::CursorDesiredVisibilitySet(0, false);
    PlayAtHandset("SoundWooshOut");
    // A forced close skips the slide, and the line after the loop puts the handset straight out of
    // view.
    while (GetLocalY(phoneHolder) > CORNETTA_OUT_OF_SCREEN_Y + 1 && !forceClose_Death) {
        Slide(phoneHolder, CORNETTA_OUT_OF_SCREEN_Y);
        co_await NextFrame();
    }
    SetLocalY(phoneHolder, CORNETTA_OUT_OF_SCREEN_Y);

    holder->SetActive(false);
    // Undoes the hiding done by Reply, or the next call would lack its other buttons. With the
    // holder already off, none of them shows up now.
    for (PhoneUiButton* button : PhoneUiButton::allButtons)
        button->gameObject->SetActive(true);
    GameplayMaster::FCall_Phone_Hangup();
    Select(-1);
}

void PhoneUiScript::ClosingDialogueEvaluate() {
    const bool isFirstCall = GameplayData::Instance()->_phone_PickupWithAbilities_OverallCounter == 1;
    // The two dialogues exclude each other: this one needs the transformation flag unset, the next
    // one needs it set. A first call that transforms therefore gets only the second.
    if (DrawersScript::GetDrawersUnlockedNum() == 0 && isFirstCall && !closeDialogueShown_FirstTime &&
        !closeDialogueFlag_JustTransformedTo999) {
        closeDialogueShown_FirstTime = true;
        SayAfterAPause("DIALOGUE_PHONE_FIRST_TIME_ALT_");
    }
    if (GameplayData::NineNineNine_IsTime() && closeDialogueFlag_JustTransformedTo999 &&
        !closeDialogueShown_999Transformation) {
        closeDialogueFlag_JustTransformedTo999 = false;
        closeDialogueShown_999Transformation = true;
        GameplayMaster::SetGamePhase(GamePhase::cutscene);
        CameraController::SetPosition(CameraController::PositionKind::SlotFromTop, false, 2);
        SayAfterAPause("DIALOGUE_PHONE_TRANSFORMATION_ALT_");
    }
}
