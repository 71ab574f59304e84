/*
 * Turns one frame of input on the call screen into a Choice: go back, reroll, pick, or nothing.
 * NavigationUpdate finds the button under the cursor or steps from the selected one, moves the
 * highlight, and then confirms if asked. A pick or a paid reroll changes the run and saves the
 * call before it is reported.
 */
#include "phone/PhoneUiScript.h"

#include "engine/touch/Touch.h"
#include "framework/CameraGame.h"
#include "framework/Colors.h"
#include "framework/Feedback.h"
#include "framework/FlashScreen.h"
#include "framework/Sound.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "phone/AbilityScript.h"
#include "phone/PhoneUiButton.h"
#include "run/GameplayData.h"
#include "slot/FloppySlotScript.h"

namespace {

constexpr float kStepThreshold = 0.35f;

/// 1 or -1 in the frame in which an axis is pushed past the threshold.
int AxisStep(float value, float previous) {
    // Needs the value of the frame before, so a held stick counts once: from 0.2 to 0.5 gives 1,
    // and staying at 0.5 gives 0. A jump from 0.5 to -0.5 gives -1.
    return (value > kStepThreshold && previous <= kStepThreshold) -
           (value < -kStepThreshold && previous >= -kStepThreshold);
}

int HoveredButton() {
    for (const PhoneUiButton* button : PhoneUiButton::allButtons)
        if (button->IsHovered())
            return button->buttonIndex;
    return -1;
}

/// Null, after a refusal, for an empty place.
AbilityScript* TryPick(int offer) {
    GameplayData& run = *GameplayData::Instance();
    const std::vector<AbilityIdentifier>& offers = run._phone_AbilitiesToPick;
    const bool offered = offer < std::ssize(offers) && offers[offer] != AbilityIdentifier::undefined;
    AbilityScript* ability = offered ? AbilityScript::AbilityGet(offers[offer]) : nullptr;
    if (!ability) {
        Feedback::Refuse();
        return nullptr;
    }

    // Each round is a full pick with its own effect, history entry and count. The number of rounds
    // is read once, before the first effect can change it.
    for (int times = GameplayData::PhonePickMultiplierGet(true); times > 0; --times)
        ability->Pick();
    run._phone_abilityAlreadyPickedUp = true;
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_MENU_SELECT_STRONG);
    if (ability->CategoryGet() == AbilityCategory::evil) {
        // Counts the call once, however many rounds the pick had, and stays at the largest value
        // instead of overflowing.
        run._phone_EvilCallsPicked_Counter = SaturatingAdd(run._phone_EvilCallsPicked_Counter, 1);
        FloppySlotScript::SixSixSixTextureUpdateToIgnoredCallsLevel(true);
    }
    return ability;
}

} // namespace

PhoneUiScript::Choice PhoneUiScript::NavigationUpdate() {
    const bool selectPressed = Controls::ActionButton_PressedGet(0, InputAction::menuSelect);
    const bool hadSelection = selectionIndex >= 0;
    Log::Info("selection index: {}", selectionIndex);
    if (Touch::ButtonDown("BackBtn")) {
        Sound::Play("SoundPhoneBack");
        return {.goBack = true};
    }

    // With a visible cursor, pointing at no button gives -1 and clears the selection.
    const int candidate = VirtualCursors::IsCursorVisible(0) ? HoveredButton() : StepFromSelection(selectPressed);
    if (candidate != selectionIndex)
        Select(candidate);
    // The press that makes a first selection does not also confirm it.
    return selectPressed && hadSelection && selectionIndex >= 0 ? Confirm() : Choice{};
}

int PhoneUiScript::StepFromSelection(bool selectPressed) {
    const Vec2 axes{Controls::ActionAxisPair_GetValue(0, InputAction::menuMoveRight, InputAction::menuMoveLeft),
                    Controls::ActionAxisPair_GetValue(0, InputAction::menuMoveUp, InputAction::menuMoveDown)};
    // Stores this frame's axes and takes the earlier ones in one step, before any return, so the
    // next call has something to compare with.
    const Vec2 previous = std::exchange(inputAxisRawPrev, axes);
    const Vec2Int step{AxisStep(axes.x, previous.x), AxisStep(axes.y, previous.y)};
    // With nothing selected, any step or the select button leads to the first ability, whatever
    // the direction.
    if (selectionIndex < 0)
        return selectPressed || step != Vec2Int(0) ? ABILITIES_SELECTION_INDEX_OFFSET : -1;

    const PhoneUiButton* from = PhoneUiButton::allButtons[selectionIndex];
    int candidate = selectionIndex;
    // Takes the neighbour only if it exists and is active. Each call looks from the starting
    // button and a later one overwrites the earlier, so up and right together go right, or up if
    // there is no active button on the right.
    const auto follow = [&candidate](bool asked, const PhoneUiButton* neighbour) {
        if (asked && neighbour && neighbour->gameObject->IsActiveSelf())
            candidate = neighbour->buttonIndex;
    };
    follow(step.y > 0, from->upButton);
    follow(step.y < 0, from->downButton);
    follow(step.x < 0, from->leftButton);
    follow(step.x > 0, from->rightButton);
    return candidate;
}

void PhoneUiScript::Select(int buttonIndex) {
    selectionIndex = buttonIndex;
    for (PhoneUiButton* button : PhoneUiButton::allButtons)
        button->HighlightOff();
    // Clearing the selection turns the highlights off and makes no sound.
    if (buttonIndex < 0)
        return;
    Sound::Play("SoundPhoneSelectionChange");
    PhoneUiButton::allButtons[buttonIndex]->Highlight(true);
}

PhoneUiScript::Choice PhoneUiScript::Confirm() {
    switch (selectionIndex) {
    case PhoneUiButton::BACK_INDEX: Sound::Play("SoundPhoneBack"); return {.goBack = true};
    case PhoneUiButton::REROLL_INDEX: return {.rerolled = TryReroll()};
    default: {
        // Ability buttons come after the secondary ones, so subtracting the offset gives the
        // position in the list of offers.
        AbilityScript* picked = TryPick(selectionIndex - ABILITIES_SELECTION_INDEX_OFFSET);
        if (picked)
            SaveCall();
        return {.abilityPicked = picked};
    }
    }
}

// Pays for a new set of offers if the tickets suffice: with 5 tickets and a cost of 3, 2 remain. A
// refusal changes neither tickets nor offers.
bool PhoneUiScript::TryReroll() {
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_MENU_SELECT);
    const int64_t cost = GameplayData::PhoneRerollCostGet();
    if (GameplayData::DurizoTicketsGet() < cost) {
        Feedback::Refuse();
        return false;
    }
    // The cost is held at zero or more, as a negative one would hand out tickets.
    GameplayData::DurizoTicketsAdd(-std::max<int64_t>(cost, 0), false);
    DefinePhoneStuff(true);
    // Raised before SaveCall, so the saved call holds the new offers together with the next price.
    GameplayData::PhoneRerollCostIncrease();
    SaveCall();
    SecondaryButtonsRefresh();
    FlashScreen::SpawnCamera(Colors::GetColor("olive"), 1, 2, CameraGame::firstInstance->myCamera, 0.5f);
    Sound::Play("SoundPhoneReroll");
    return true;
}
