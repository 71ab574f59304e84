// Buying a round at the slot machine, spinning, and leaving it.

#include "charms/RedButtonScript.h"
#include "charms/StoreCapsuleScript.h"
#include "engine/scene/World.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "room/ButtonVisualizerScript.h"
#include "room/CameraController.h"
#include "room/DrawersScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "slot/SlotMachineScript.h"
#include "ui/DeadlineBonusScreen.h"
#include "ui/DialogueScript.h"
#include "ui/DiegeticMenuElement.h"
#include "ui/GeneralUiScript.h"

using namespace Staging;

namespace {

// Turns a press on the slot machine into a paid round and then into single spins. A reminder may
// hold up the first press; otherwise the bet menu opens, and the chosen bet sets the spins, takes
// the coins and switches the game to the gambling phase. An accepted spin uses up one of the spins
// bought, whether the player or the auto-spin asked for it. Stopping rewinds the round-end steps
// and hands over to the cutscene phase. The menu's camera reason is set on opening and removed
// again by both betting and cancelling.
constexpr std::string_view kBetMenuReason = "slotPickSpins";

Vec3 MachineVoice() {
    return SlotMachineScript::instance->transform->Position() + kUp;
}

// The close handler brings the camera back to the free view, so the player is not left fixed on
// the subject once the text is gone.
void Remind(Place subject, std::string_view key) {
    CameraTo(subject, kFromRest);
    DialogueScript::SetDialogue(false, key);
    DialogueScript::instance->onDialogueClose.Add([] { CameraTo(Place::Free, kFromRest); });
}

// The default step is used, which ignores what is already paid or owned. With a full bet of 28 and
// a step of 33 the limit is 28 + 66 = 94, so the reminder needs at least 95 coins.
bool HasCoinsToSpare() {
    return GameplayData::CoinsGet() > GameplayData::SpinCostMax_Get() + 2 * GameplayData::NextDepositAmmountGet(true);
}

// Walks the whole scene and returns the first element with the spin prompt, or null if there is
// none. PullLever keeps the result, which spares later auto-spins the search.
DiegeticMenuElement* FindLever() {
    for (const GameObject* root : World::Roots())
        for (DiegeticMenuElement* element : root->GetAllInChildren<DiegeticMenuElement>())
            if (element->promptGuideType == GuideType::slot_Spin)
                return element;
    return nullptr;
}

// Extra spins come on top of those paid for and do not raise the cost: 3 bought and 2 extra give 5
// spins at the price of 3.
void PlaceBet(int spins, const BigInt& cost) {
    GameplayData::SpinsLeftSet(SaturatingAdd(spins, GameplayData::ExtraSpinsGet(true)));
    GameplayData::CoinsAdd(-cost, false);
    GameplayMaster::SlotAnimationCoinsSet(cost);
}

// Both arguments are worked out before PlaceBet takes any coins; counting the affordable spins
// after the payment would give too few.
void _BetMax() {
    GameplayData::LastBet_IsBigSet();
    PlaceBet(GameplayData::GetHypotehticalMaxSpinsBuyable(), GameplayData::SpinCostMax_Get());
}

// The small mark is read again at the end of the round, where PayRoundTickets picks the ticket
// bonus by it. Full and free bets are marked as big.
void _BetMid() {
    GameplayData::LastBet_IsSmallSet();
    PlaceBet(GameplayData::GetHypotehticalMidSpinsBuyable(), GameplayData::SpinCostMid_Get());
}

/// A penniless player gets one spin on the house, and a lucky one.
void _BetFree() {
    GameplayData::LastBet_IsBigSet();
    PlaceBet(1, 0);
    SlotMachineScript::instance->ForceNextLuck_Add(Random::Range(3, 6));
}

} // namespace

void GameplayMaster::FCall_SlotMachineTurnOnTry() {
    if (GameplayData::RoundsLeftToDeadline() <= 0 || ExplainIfRunIsWon())
        return Feedback::Refuse();
    if (RemindBeforeBetting()) {
        // Lets the next press go straight to the bet menu instead of meeting another reminder. It
        // is lowered again when a round starts.
        instance->dialogueJustInterruptedTurnOn = true;
        return;
    }
    // Saving comes before the menu, while the coins and spins are still untouched by the bet.
    Save(SaveReason::beginOfPlayingAtTheSlotMachine);
    OpenBetMenu();
}

bool GameplayMaster::RemindBeforeBetting() {
    const bool isNewcomer = DrawersScript::GetDrawersUnlockedNum() == 0;
    // Reminders are kept for players without an unlocked drawer who have two rounds or fewer left.
    if (GameplayData::RoundsLeftToDeadline() > 2 || !isNewcomer || instance->dialogueJustInterruptedTurnOn)
        return false;

    // One press gives one reminder at most. The deposit comes first, and returning at once leaves
    // the charm reminder for a later press.
    if (!_failsafeTriggered_NeverDeposited && HasCoinsToSpare()) {
        Remind(Place::ATMStraight, "DIALOGUE_FAILSAFE_DEPOSIT_INTEREST_REMINDER");
        _failsafeTriggered_NeverDeposited = true;
        return true;
    }
    if (!_failsafeTriggered_NeverEquippedACharm && StoreCapsuleScript::CanBuyAnything()) {
        Remind(Place::Store, "DIALOGUE_FAILSAFE_CHARMS_REMINDER");
        _failsafeTriggered_NeverEquippedACharm = true;
        return true;
    }
    return false;
}

void GameplayMaster::OpenBetMenu() {
    const int affordableSpins = GameplayData::GetHypotehticalMaxSpinsBuyable();
    std::vector<Choice> bets;
    // No affordable spin leaves the free offer, one gives the full bet alone, and two or more add
    // the half bet. Cancel is added in every case.
    if (affordableSpins < 1)
        bets.push_back({"SCREEN_MENU_OPTION_BET_OFFERED", _GotoGambling_Free});
    if (affordableSpins >= 1)
        bets.push_back({"SCREEN_MENU_OPTION_BET_FULL", _GotoGambling_Max});
    if (affordableSpins >= 2)
        bets.push_back({"SCREEN_MENU_OPTION_BET_HALF", _GotoGambling_Mid});
    bets.push_back({"SCREEN_MENU_OPTION_BET_CANCEL", _CancelSlotMachine});

    OfferChoices("SCREEN_MENU_TITLE_BET", ScreenMenuScript::Positioning::centerDownLittle, bets);
    ScreenMenuScript::HideShadow();
    ScreenMenuScript::HideWhenCameraIsMoving(true);
    ScreenMenuScript::AudioClipsSet("SoundSlotMenuShowUp", "SoundSlotMenuHover", "SoundSlotMenuSelect",
                                    "SoundSlotMenuBack");

    ShowCursor(true);
    CameraTo(Place::SlotScreenCloseUp, kBrisk);
    CameraController::ScreenMenuIgnore_SetReason(kBetMenuReason);
    SlotMachineScript::instance->TopTextSet_RoundsOverMaxRounds();
}

void GameplayMaster::_GotoGambling_Max() {
    _BetMax();
    _GotoGambling();
}

void GameplayMaster::_GotoGambling_Mid() {
    _BetMid();
    _GotoGambling();
}

void GameplayMaster::_GotoGambling_Free() {
    _BetFree();
    _GotoGambling();
}

void GameplayMaster::_GotoGambling() {
    SlotMachineScript::instance->TurnOn();
    SetGamePhase(GamePhase::gambling);
    instance->dialogueJustInterruptedTurnOn = false;
    // The round is counted here and not when the menu opens, so cancelling uses up no round.
    GameplayData::RoundDeadlineTrail_Increment();
    GameplayData::RoundsReallyPlayedIncrement();
    DeadlineBonusScreen::UpdateValues();
    RedButtonScript::ButtonVisualsRefresh();
    GameplayData::Phone_SpeciallCallBooking_Reset();
    CameraController::ScreenMenuIgnore_RemoveReason(kBetMenuReason);
}

void GameplayMaster::_CancelSlotMachine() {
    ShowCursor(false);
    CameraTo(Place::Free);
    CameraController::ScreenMenuIgnore_RemoveReason(kBetMenuReason);
}

void GameplayMaster::FCall_SlotSpinTry(bool calledByAutoSpin) {
    // While the machine spins by itself, a pull by the player is refused and the machine's own
    // call passes.
    if (SlotMachineScript::StateGet() != SlotMachineScript::State::idle ||
        (SlotMachineScript::instance->IsAutoSpinning() && !calledByAutoSpin) || DialogueScript::IsEnabled() ||
        GameplayData::SpinsLeftGet() <= 0)
        return Feedback::Refuse(MachineVoice());

    if (calledByAutoSpin)
        instance->PullLever();
    // Used up before the reels start, so whatever Spin runs already sees the number left after
    // this one.
    GameplayData::SpinConsume();
    GeneralUiScript::CoinsTextForceUpdate();
    SlotMachineScript::instance->Spin();
}

// The machine pulls its own lever for an auto-spin, so that it is seen and heard.
void GameplayMaster::PullLever() {
    if (!leverButton)
        leverButton = FindLever();
    leverButton->gameObject->Get<ButtonVisualizerScript>()->Press();
    Sound::Play3D("SoundSlotLever", MachineVoice(), 10);
}

void GameplayMaster::FCall_StopPlaying() {
    instance->interestsAwarded = false;
    RedButtonScript::ResetTiming(RedButtonScript::Timing::perRound);
    // The round-end steps must be back at their start when the cutscene phase begins; left at
    // done, they would be passed over and the game would return to preparation without paying
    // interest or tickets.
    instance->interestsAndTicketsPhase = InterestsAndTicketsPhase::beforeInterestsAndDurizos;
    SetGamePhase(GamePhase::cutscene);
    ShowCursor(false);
}
