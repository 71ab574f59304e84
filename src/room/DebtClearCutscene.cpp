// The end of a deadline: the one place where a run moves on to its next debt.

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "charms/RedButtonScript.h"
#include "framework/Master.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "phone/PhoneScript.h"
#include "room/ATMScript.h"
#include "room/AlarmRewardBox.h"
#include "room/CameraController.h"
#include "room/RewardBoxScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "ui/DeadlineBonusScreen.h"
#include "ui/DeadlineScreenScript.h"
#include "ui/DialogueScript.h"
#include "ui/PromptGuideScript.h"

using namespace Staging;

namespace {

using RewardKind = RewardBoxScript::RewardKind;

/// The deadline that has just been met.
struct PaidDeadline {
    // Later members are computed from this one, so it has to stay first.
    BigInt debtIndexOld = GameplayData::DebtIndexGet();
    int roundsLeft = GameplayData::RoundsLeftToDeadline();
    bool isRewardBoxTime = debtIndexOld >= GameplayData::GetRewardBoxDebtIndex() && !RewardBoxScript::IsOpened();
    bool lastDemoDeadline = isRewardBoxTime && Master::IsDemo();
};

// The key is taken by value because the routine outlives the call that starts it.
Routine Say(std::string key) {
    DialogueScript::SetDialogue(false, key);
    co_await While(DialogueScript::IsEnabled);
}

// Debts 0 to 2 each get their own remark before the amount, later ones the amount alone, and none
// at all when the reward box is due. It only starts the dialogue; the caller waits for its end.
void NameNextDebt(const PaidDeadline& paid) {
    static constexpr std::array kRemarks{"DIALOGUE_DEBT_INCREASE_FIRST_TIME_0", "DIALOGUE_DEBT_INCREASE_SECOND_TIME_0",
                                         "DIALOGUE_DEBT_INCREASE_THIRD_TIME_0"};
    const int64_t index = paid.debtIndexOld.ToInt64();
    if (index >= 0 && index < std::ssize(kRemarks))
        DialogueScript::SetDialogue(false, kRemarks[index], "DIALOGUE_DEBT_NEW_AMMOUNT");
    else if (index < std::numeric_limits<int>::max() && !paid.isRewardBoxTime)
        DialogueScript::SetDialogue(false, "DIALOGUE_DEBT_NEW_AMMOUNT");
    if (index == 1)
        DialogueScript::SetDialogueInputDelay(0.5f);
}

Routine OpenRewardBox() {
    co_await Seconds(0.5f);
    CameraTo(Place::RewardBox);
    RewardBoxScript::Open();
    const RewardKind kind = RewardBoxScript::GetRewardKind();
    if (kind == RewardKind::DemoPrize)
        DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_JUST_OPENED_DEMO");
    else if (kind == RewardKind::DoorKey)
        DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_JUST_OPENED_FINAL_KEY");
    else if (RewardBoxScript::IsDrawerKey(kind))
        DialogueScript::SetDialogue(false, "DIALOGUE_REWARD_BOX_JUST_OPENED");
    // Waits for both, since a kind without a line of its own leaves only the opening to wait for.
    co_await While([] { return RewardBoxScript::IsOpening() || DialogueScript::IsEnabled(); });
}

Routine AnnounceReward() {
    CameraTo(Place::RewardBox);
    AlarmRewardBox::AlarmRing();
    co_await While(AlarmRewardBox::IsRinging);
    // The text changes only once the ringing is over, and stays in view for a second before the
    // dialogue starts.
    RewardBoxScript::RefreshText_ToDeadlineDebtToReach();
    co_await Seconds(1);
    const char* key = RewardBoxScript::GetRewardKind() == RewardKind::DoorKey
                          ? "DIALOGUE_REWARD_BOX_DECIDED_DEADLINE_FINAL_KEY"
                          : "DIALOGUE_REWARD_BOX_DECIDED_DEADLINE";
    co_await Say(key);
}

// Three cases: a box that is due is opened, one still closed may have its goal announced, and an
// opened one with its prize still inside brings a reminder. The reminder is marked as shown before
// it is spoken, so it is not repeated while the mark stands.
Routine VisitRewardBox(bool isRewardBoxTime) {
    if (isRewardBoxTime) {
        co_await OpenRewardBox();
    } else if (!RewardBoxScript::IsOpened()) {
        if (GameplayData::RewardTimeToShowAmmount())
            co_await AnnounceReward();
    } else if (RewardBoxScript::HasPrize() && !GameplayData::ATMDeadline_RewardPickupMemo_MessageShownGet()) {
        GameplayData::ATMDeadline_RewardPickupMemo_MessageShownSet();
        CameraTo(Place::RewardBox);
        co_await Say("DIALOGUE_REWARD_BOX_DONT_FORGET_PICKUP_PRIZE");
    }
}

// The count is kept, not reset, at a deadline without registered charms. Thresholds are compared
// with >=, so a count of 5 asks for both unlocks again, and one already past a threshold is not
// missed.
void CountRedButtonDeadlines() {
    int kept = GameplayData::Stats_RedButtonCharm_KeptForDeadlinesCounter_Get();
    if (RedButtonScript::HasPowerupsRegistered())
        kept = SaturatingAdd(kept, 1);
    GameplayData::Stats_RedButtonCharm_KeptForDeadlinesCounter_Set(kept);
    if (kept >= 3)
        PowerupScript::Unlock(PowerupIdentifier::CrankGenerator);
    if (kept >= 5)
        PowerupScript::Unlock(PowerupIdentifier::SuperCapacitor);
}

Routine PayBonus(PaidDeadline paid) {
    GameplayMaster::instance->onDeadlineBonus.Raise();
    // Rounds left are held at zero or above for the tickets, and the sum saturates instead of
    // overflowing.
    const int64_t tickets = SaturatingAdd(GameplayData::DeadlineReward_DurizoTickets(std::max(paid.roundsLeft, 0)),
                                          GameplayData::DeadlineReward_DurizoTickets_Extras());
    if (tickets >= 1) {
        GameplayData::DurizoTicketsAdd(tickets, true);
        co_await NextFrame();
    }
    co_await NextFrame();
    // The run has already moved on to the next debt, so the coins are reckoned from the remembered
    // index. The late event follows once tickets and interest have been credited.
    GameplayData::InterestEarnedGrow_Manual(GameplayData::DeadlineReward_CoinsGet(paid.debtIndexOld));
    GameplayMaster::instance->onDeadlineBonus_Late.Raise();
    PowerupScript::Calendar_IncreaseBonus(true, paid.roundsLeft);
    CountRedButtonDeadlines();
}

// Ends by itself after 2 seconds, or by a press after half a second. If the screen came up at 10,
// a press at 10.3 is ignored, one at 10.6 ends it, and 12 ends it anyway.
bool HasSeenEnough(float since) {
    const float now = Tick::PassedTime();
    return now >= since + 2 || (now > since + 0.5f && Controls::ActionButton_PressedGet(0, InputAction::menuSelect));
}

Routine ShowBonus(PaidDeadline paid) {
    // Taken before the payment, so time spent on payment, dialogue and animations counts towards
    // the 2 seconds.
    const float _deadlineReward_Time = Tick::PassedTime();
    CameraTo(Place::DeadlineBonus);
    // The flag is touched only when the reward box is not due, so a deadline that skips the
    // explanation leaves it for a later one.
    if (!paid.isRewardBoxTime && !std::exchange(ATMScript::deadlineBonusDialogueShowedSinceStartup, true)) {
        DialogueScript::SetDialogue(false, "DIALOGUE_DEADLINE_BONUS_0");
        DialogueScript::SetDialogueInputDelay(0.5f);
    }
    co_await PayBonus(paid);

    co_await While(DialogueScript::IsEnabled);
    co_await While(PowerupTriggerAnimController::HasAnimations);
    // The time is captured by value, and the condition is asked again until it holds.
    co_await Until([_deadlineReward_Time] { return HasSeenEnough(_deadlineReward_Time); });
    CameraTo(Place::ATM, kFromRest);
    co_await While(DialogueScript::IsEnabled);
}

Routine ExplainDearerSpins() {
    // The index has already moved on, so 1 means that the first debt was just paid. The flag is
    // set only in that case, and it keeps the message from showing twice.
    if (GameplayData::DebtIndexGet() != 1 || std::exchange(ATMScript::costIncreaseMessageShown, true))
        co_return;
    const Place _cp = CameraController::GetPositionKind();
    CameraTo(Place::Slot_Fixed);
    co_await Say("DIALOGUE_SLOT_MACHINE_COST_INCREASED");
    CameraTo(_cp, kFromRest);
}

void BeginNextDeadline(bool lastDemoDeadline) {
    // Counted from the new debt. Each unlock asks for an exact distance, so it belongs to a single
    // debt: the one at the minimum index or the one right after it.
    const BigInt pastFirstSixes = GameplayData::DebtIndexGet() - GameplayData::SixSixSix_GetMinimumDebtIndex();
    if (pastFirstSixes == 0)
        PowerupScript::Unlock(PowerupIdentifier::HornDevil);
    else if (pastFirstSixes == 1)
        PowerupScript::Unlock(PowerupIdentifier::Necronomicon);

    RedButtonScript::ButtonVisualsRefresh();
    if (!lastDemoDeadline)
        PhoneScript::PhoneRing();
    DeadlineBonusScreen::UpdateValues();
    DeadlineScreenScript::ForceUpdate();
    // Saving comes last, after the unlocks and the phone call above.
    Save(SaveReason::endOfDeadline_AfterCutscene);
}

} // namespace

// Runs its parts strictly one after another, each waiting for the one before. What the player was
// doing is put aside first and given back at the end.
Routine ATMScript::DebtClearCutscene() {
    // Must be taken before the run moves on to the next debt, which changes the index that all of
    // this is derived from.
    const PaidDeadline paid;
    PromptGuideScript::ForceClose(false);
    const GamePhase oldGamePhase = GameplayMaster::GetGamePhase();
    const Place oldCameraPosition = CameraController::GetPositionKind();
    const Vec3 backupCameraRotation = CameraController::GetFreeCameraRotation();
    GameplayMaster::SetGamePhase(GamePhase::cutscene);
    CameraTo(Place::ATM);
    co_await Seconds(0.75f);

    crownPicture->SetActive(true);
    Sound::Play3D("SoundATMFanfare", Sound3dOffset(), 20);
    // From here on the current index is that of the new debt, while the snapshot still describes
    // the paid one.
    GameplayMaster::FCall_DebtNext(true, paid.lastDemoDeadline);
    NameNextDebt(paid);
    co_await While(DialogueScript::IsEnabled);

    co_await VisitRewardBox(paid.isRewardBoxTime);
    co_await ShowBonus(paid);
    co_await ExplainDearerSpins();
    Attempt([] { PowerupScript::SkeletonFillDrawersWithCharms_Try(); },
            "Error while putting powerups into drawers after debt increase. SOURCE: ");
    co_await While(PowerupTriggerAnimController::HasAnimations);

    // The picture goes away again, except after the last deadline of the demo, where it stays.
    crownPicture->SetActive(paid.lastDemoDeadline);
    GameplayMaster::SetGamePhase(oldGamePhase);
    CameraTo(oldCameraPosition, kFromRest);
    // Free looking turns the view from these stored angles, so restoring them lets the player face
    // the same way as before.
    CameraController::SetFreeCameraRotation(backupCameraRotation);
    BeginNextDeadline(paid.lastDemoDeadline);
    // Cleared last, so whoever asks sees the cutscene as playing until the next deadline is set up
    // and the save has been requested.
    debtClearCutscenePlaying = false;
}
