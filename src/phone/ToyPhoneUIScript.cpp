/*
 * Runs a visit to the toy phone's screen as one coroutine. PickUp remembers the camera's place,
 * sends the camera to the phone and starts Browse, which waits for the camera, shows the first
 * page and then hands each frame's input to the cursor or the key handling. Both raise a button's
 * onSelect; the page requests move pageIndex and redraw, while the exit request sets a flag that
 * ends the loop. A death ends it through a second flag, which HangUp reads too.
 */
#include "phone/ToyPhoneUIScript.h"

#include "engine/text/TextAnimator.h"
#include "engine/touch/Touch.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "phone/AbilityScript.h"
#include "phone/ToyPhoneScript.h"
#include "phone/ToyPhoneUIButtonScript.h"
#include "room/CameraController.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "ui/MemoScript.h"
#include "ui/Strings.h"

namespace {

constexpr float kSoundRange = 10;

const std::vector<AbilityIdentifier>& Picks() {
    return GameplayData::Instance()->phoneAbilitiesPickHistory;
}

Vec3 ToyPosition() {
    return ToyPhoneScript::instance->transform->Position();
}

void PlaySelectSound() {
    Sound::Play3D_Unpausable("SoundToyPhoneSelect", ToyPosition(), kSoundRange);
}

/// Keeps a key user's highlight off a button that is about to be greyed.
void HandOverHighlight(ToyPhoneUIButtonScript* from, ToyPhoneUIButtonScript* to) {
    if (VirtualCursors::IsCursorVisible(0) || !from->IsHighlighted())
        return;
    to->Highlight(false);
    from->HighlightOff();
}

} // namespace

void ToyPhoneUIAbilityDisplay::AbilitySet(AbilityIdentifier ability, int abilityPickIndex) {
    ShowAbilityCard(*abilityTitleText, *abilityDescriptionText, *abilityIconImage, AbilityScript::AbilityGet(ability));
    abilityPickNumberText->text = fmt::format("#{}", abilityPickIndex + 1);
}

void ToyPhoneUIScript::Awake() {
    instance = this;
    // Resting places are taken before the first shake; Update adds to them and not to the current
    // position, so the jitter does not add up.
    for (const RectTransform* image : imagesToShake)
        imagesToShake_StartingPositions.push_back(image->AnchoredPosition());
    holder->SetActive(false);
}

void ToyPhoneUIScript::Update() {
    for (size_t i = 0; i < imagesToShake.size(); ++i) {
        const Vec2 jitter = Feedback::Jitter();
        if (IsEnabled())
            imagesToShake[i]->SetAnchoredPosition(imagesToShake_StartingPositions[i] + jitter);
    }
}

// Sets the flag just while a visit is running; Browse sees it both while waiting for the camera
// and while paging.
void ToyPhoneUIScript::ForceClose_Death() {
    if (instance && instance->mainRoutine.IsRunning())
        instance->_forceClose_Death = true;
}

void ToyPhoneUIScript::PickUp() {
    // Read before SetPosition replaces it, or HangUp would send the camera back to the phone.
    oldCameraPositionKind = CameraController::GetPositionKind();
    CameraController::SetPosition(CameraPositionKind::ToyPhone, false, 2);
    holder->SetActive(true);
    MemoScript::Close(false);
    // Two loops at once would each act on the same press.
    mainRoutine.Stop();
    mainRoutine = StartRoutine(Browse());
}

void ToyPhoneUIScript::HangUp() {
    holder->SetActive(false);
    // A death takes the camera itself; sent back to the seat, it would bring out the seat's pointer over the fall.
    if (oldCameraPositionKind != CameraPositionKind::Undefined && !_forceClose_Death)
        CameraController::SetPosition(oldCameraPositionKind, false, 0);
}

Routine ToyPhoneUIScript::Browse() {
    requestedExit = false;
    pageIndex = 0;
    // Rounds up: 7 picks give (7 + 2) / 3 = 3 pages, 6 give 2 and none give 0.
    pagesNumberChached = (static_cast<int>(Picks().size()) + kCardsPerPage - 1) / kCardsPerPage;
    const bool cursorPreviousState = VirtualCursors::CursorDesiredVisibilityGet(0);
    VirtualCursors::CursorDesiredVisibilitySet(0, true);
    visualsAndButtonnsHolder->SetActive(false);
    Sound::Play3D("SoundToyPhonePickup", ToyPosition(), kSoundRange);

    // The death flag ends the wait too, so a fall begun on the way does not leave the routine
    // waiting here for the approach.
    co_await Until([this] { return CameraController::IsCameraNearPositionAndAngle(0.1f) || _forceClose_Death; });
    ShowFirstPage();
    while (!_forceClose_Death && !requestedExit) {
        co_await NextFrame();
        const bool selectPressed = Controls::ActionButton_PressedGet(0, InputAction::menuSelect);
        if (VirtualCursors::IsCursorVisible(0))
            FollowCursor(selectPressed);
        else
            FollowKeys(selectPressed);
        // Adds to a request that a button made this frame; plain assignment would wipe it out.
        requestedExit |= Touch::ButtonDown("BackBtn");
    }

    Sound::Play3D("SoundToyPhoneHangUp", ToyPosition(), kSoundRange);
    GameplayMaster::FCAll_ToyPhone_Hangup();
    // A death has already hidden the pointer for the fall and the statistics.
    VirtualCursors::CursorDesiredVisibilitySet(0, cursorPreviousState && !_forceClose_Death);
}

void ToyPhoneUIScript::ShowFirstPage() {
    // Filled in while the holder is still hidden, so the last visit's cards are not seen.
    PageApply();
    explanation->ShowText(Strings::UiText("TOY_PHONE_EXPLANATION_1"));
    backButton->SetText(Translation::Get("TOY_PHONE_BUTTON_BACK"));
    nextButton->SetText(Translation::Get("TOY_PHONE_BUTTON_NEXT"));
    previousButton->SetText(Translation::Get("TOY_PHONE_BUTTON_PREVIOUS"));
    visualsAndButtonnsHolder->SetActive(true);
}

void ToyPhoneUIScript::TurnPage(int step) {
    // With 3 pages a step on from page 2 gives min(3, 2) = 2. With none, min gives -1, and the
    // outer max brings it back to 0.
    pageIndex = std::max(std::min(pageIndex + step, pagesNumberChached - 1), 0);
    PageApply();
}

void ToyPhoneUIScript::PageApply() {
    for (int card = 0; card < kCardsPerPage; ++card) {
        const int pick = pageIndex * kCardsPerPage + card;
        const bool shown = pick < std::ssize(Picks());
        abilityDisplays[card]->gameObject->SetActive(shown);
        if (shown)
            abilityDisplays[card]->AbilitySet(Picks()[pick], pick);
    }

    // With one page or none both are true, and both buttons become unavailable.
    const bool isFirst = pageIndex == 0, isLast = pageIndex >= pagesNumberChached - 1;
    if (isFirst)
        HandOverHighlight(previousButton, nextButton);
    else if (isLast)
        HandOverHighlight(nextButton, previousButton);
    previousButton->SetAvailable(!isFirst);
    nextButton->SetAvailable(!isLast);
    ToyPhoneScript::instance->UpdateLabelText();
}

void ToyPhoneUIScript::FollowCursor(bool selectPressed) {
    for (ToyPhoneUIButtonScript* button : AllButtons()) {
        if (!button->IsHovered()) {
            button->HighlightOff();
            continue;
        }
        if (!button->IsHighlighted())
            button->Highlight(true);
        if (selectPressed) {
            button->onSelect.Raise();
            PlaySelectSound();
        }
    }
}

void ToyPhoneUIScript::FollowKeys(bool selectPressed) {
    const bool left = Controls::ActionButton_PressedGet(0, InputAction::menuMoveLeft);
    const bool right = Controls::ActionButton_PressedGet(0, InputAction::menuMoveRight);
    const auto buttons = AllButtons();
    const auto highlighted = std::ranges::find_if(buttons, &ToyPhoneUIButtonScript::IsHighlighted);
    // The first press just brings out the highlight on the back button; a select is used up here,
    // so nothing unseen is chosen.
    if (highlighted == buttons.end()) {
        if (left || right || selectPressed)
            backButton->Highlight(false);
        return;
    }

    ToyPhoneUIButtonScript* current = *highlighted;
    ToyPhoneUIButtonScript* neighbour = left ? current->GetButtonLeft() : nullptr;
    if (!neighbour && right)
        neighbour = current->GetButtonRight();
    if (neighbour) {
        // The exchange makes the neighbour current and returns the old button to be switched off;
        // a select in the same frame then acts on the new one.
        std::exchange(current, neighbour)->HighlightOff();
        current->Highlight(true);
    }
    if (selectPressed) {
        current->onSelect.Raise();
        // Back makes no select sound here; Browse plays the hang-up sound as it ends.
        if (current != backButton)
            PlaySelectSound();
    }
}
