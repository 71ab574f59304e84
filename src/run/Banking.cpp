// The player's dealings with the ATM, and the step to the next debt.

#include "charms/PowerupScript.h"
#include "charms/RedButtonScript.h"
#include "charms/StoreCapsuleScript.h"
#include "framework/ClassExtensions.h"
#include "framework/Feedback.h"
#include "framework/Sound.h"
#include "mobile/ExampleVi.h"
#include "phone/PhoneScript.h"
#include "room/ATMScript.h"
#include "room/DrawersScript.h"
#include "run/GameplayData.h"
#include "run/GameplayMaster.h"
#include "run/Staging.h"
#include "ui/DialogueScript.h"
#include "ui/GeneralUiScript.h"
#include "ui/PromptGuideScript.h"

using namespace Staging;

namespace {

// Moves coins from the purse into the debt deposit, hands out earned interest, and takes the run
// on to its next debt. A deposit starts as an ad event; the handler registered for the answer
// calls Deposit, which moves one step of coins or returns false to get a refusal sound. Interest
// and the next debt take no such detour. A successful deposit also silences a reminder in the
// betting code.
Vec3 AtmVoice() {
    return ATMScript::instance->Sound3dOffset();
}

/// Depositing that much would leave a newcomer short of a full bet.
bool IsRash(const BigInt& amount) {
    return GameplayData::RoundsLeftToDeadline() > 0 && DrawersScript::GetDrawersUnlockedNum() == 0 &&
           GameplayData::CoinsGet() - amount < GameplayData::SpinCostMax_Get();
}

// The multiplier is worked out afresh from how far the paid index lies past the table's last one,
// 8: index 9 gives 7^1 = 7, index 10 gives 8^2 = 64, index 11 gives 9^3 = 729.
void RaiseDebtsPastTheTable(const BigInt& paidIndex) {
    const int steps = ClassExtensions::CastToInt(GameplayData::DebtOutOfRangeAmmount(paidIndex));
    GameplayData::DebtOutOfRangeMultiplier_Set(BigInt::Pow(BigInt(std::max(steps - 1, 0)) + 7, steps));
}

void RestockForDeadline() {
    GameplayData::StoreRestockExtraCostSet(0);
    StoreCapsuleScript::Restock(true, true, nullptr, false);
}

} // namespace

void GameplayMaster::FCall_DepositTry() {
    ExampleVi& relay = *ExampleVi::_instance;
    // Old handlers go before the new one is added, and that one is in place before the event is
    // sent, so that one finished ad leads to one deposit.
    relay.ClearAdsDoneEvent();
    relay.OnPlayAdsDoneEvent.Add(instance, OnADDepositTryOver);
    relay.SendAdEvent();
}

void GameplayMaster::OnADDepositTryOver(const std::string&) {
    if (Deposit())
        return;
    Feedback::Refuse(AtmVoice());
    ExampleVi::_instance->OnPlayAdsDoneEvent.RemoveAll(instance);
}

// True means that the request was answered, not that coins moved: the warning dialogue returns
// true as well, which keeps the refusal sound from playing over it.
bool GameplayMaster::Deposit() {
    if (ATMScript::DebtClearCutsceneIsPlaying() || PromptGuideScript::PreventDepositDuringFlashing() ||
        ExplainIfRunIsWon())
        return false;

    const BigInt amount = GameplayData::NextDepositAmmountGet(false);
    // The flag is raised along with the warning, so a second try at the same rash amount goes
    // through.
    if (!_failsafeTriggered_OverDeposit && IsRash(amount)) {
        _failsafeTriggered_OverDeposit = true;
        DialogueScript::SetDialogue(false, "DIALOGUE_FAILSAFE_OVER_DEPOSITING");
        return true;
    }
    // An empty purse does not cap the amount, so a positive step can get this far and is turned
    // down here.
    if (GameplayData::CoinsGet() < amount)
        return false;

    GameplayData::CoinsAdd(-amount, false);
    GameplayData::DepositAdd(amount);
    GeneralUiScript::CoinsTextInstantUpdate();
    Sound::Play3D("SoundCoinDeposit", AtmVoice(), 10);
    ATMScript::instance->InsertCoinAnimation();
    RewritePrompt(GuideType::atm_insertCoin);
    _failsafeTriggered_NeverDeposited = true;
    return true;
}

void GameplayMaster::FCall_InterestsGetTry() {
    if (GameplayData::InterestEarnedGet() <= 0)
        return Feedback::Refuse(AtmVoice());
    GameplayData::InterestPickUp();
    Sound::Play3D("SoundInterestRetrieved", AtmVoice(), 10);
    RewritePrompt(GuideType::atm_GetRevenue);
}

void GameplayMaster::FCall_DebtNext(bool increaseRoundsAsWell, bool lastDemoDeadline) {
    // Copied before the index moves on, because the multiplier and the chance below depend on the
    // debt just paid.
    const BigInt paidIndex = GameplayData::DebtIndexGet();
    GameplayData::DebtIndexAdd(1);
    if (increaseRoundsAsWell) {
        // The trail has to take the old deadline's round before that deadline is pushed back.
        GameplayData::RoundDeadlineTrail_Set(GameplayData::RoundOfDeadlineGet());
        GameplayData::DeadlineRoundsIncrement();
    }
    GameplayData::RoundDeadlineTrail_AtDeadlineBegin_CheckpointSet();
    if (GameplayData::AreWeOverTheDebtRange(paidIndex))
        RaiseDebtsPastTheTable(paidIndex);

    PowerupScript::SkeletonEreasePiecesLeftIntoDrawers();
    Attempt(RestockForDeadline, "Error while restocking the store after debt increase. SOURCE: ");
    if (!lastDemoDeadline)
        PhoneScript::ResetForDeadline();
    RedButtonScript::ResetTiming(RedButtonScript::Timing::perDeadline);
    if (paidIndex > GameplayData::SixSixSix_GetMinimumDebtIndex())
        GameplayData::SixSixSix_IncrementChance();
    GameplayData::Stats_DeadlinesCompleted_Add();
}
