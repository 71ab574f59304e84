/*
 * Picks one action to suit the state the game is in at that moment and carries it out through the
 * player. Act splits on whether the player is ready to spin, is free in the room, or is neither.
 * In the room a chain of small methods is tried in turn, and the first that finds something to do
 * ends the turn. What they weigh, in coins, tickets and charms, is read from the game afresh, so
 * nothing has to be carried from one turn to the next.
 */
#include "playtest/Bot.h"

#include "charms/PowerupScript.h"
#include "charms/RedButtonScript.h"
#include "charms/StoreCapsuleScript.h"
#include "phone/PhoneAbilityUiScript.h"
#include "phone/PhoneScript.h"
#include "playtest/Tastes.h"
#include "room/RewardBoxScript.h"
#include "run/GameplayData.h"
#include "slot/SlotMachineScript.h"

namespace {

using Run = GameplayData;

/// A charm must be this much better than one on the shelf to take its place.
constexpr int kWorthASwap = 2;

BigInt FullBetAt(const BigInt& debtIndex) {
    return Run::SpinCostGet_Single(debtIndex) * Run::MaxSpins_Get();
}

// Falls below zero when the coins do not cover a full bet; WantsRestock and SaveUp then turn down
// even a cost of zero.
BigInt SpareCoins() {
    return Run::CoinsGet() - FullBetAt(Run::DebtIndexGet());
}

bool IsLastDebt() {
    return Run::DebtIndexGet() >= Run::GetRewardBoxDebtIndex();
}

/// The charm that would have to go to make room for another; null while there is room.
const PowerupScript* CharmInTheWay() {
    const PowerupScript::List& shelf = PowerupScript::list_EquippedNormal;
    // An empty shelf has to be caught here, since the least of an empty range is undefined.
    if (shelf.empty() || std::ssize(shelf) < Run::MaxEquippablePowerupsGet(true))
        return nullptr;
    return std::ranges::min(shelf, {}, [](const PowerupScript* charm) { return Tastes::WorthOf(*charm); });
}

/// What the run would gain by that capsule's charm; 0 if it is not to be had or not worth having.
int GainFrom(int capsule) {
    const PowerupScript* offer = StoreCapsuleScript::storePowerups[capsule];
    if (!offer || StoreCapsuleScript::GetStoreCapsuleById(capsule)->GetCapsuleCost() > Run::DurizoTicketsGet())
        return 0;
    const PowerupScript* loss = offer->IsInstantPowerup() ? nullptr : CharmInTheWay();
    const int worth = Tastes::WorthOf(*offer);
    // A worth of 5 is enough by itself, while a lesser one needs 8 tickets in hand. If the weakest
    // charm on a full shelf is worth 4, an offer of 5 still gives 0, and one of 6 gives 6.
    const bool isBargain = worth >= 5 || (worth > 0 && Run::DurizoTicketsGet() >= 8);
    return isBargain && (!loss || worth >= Tastes::WorthOf(*loss) + kWorthASwap) ? worth : 0;
}

// The -1 ranks a hidden offer below a shown one that is worth 0.
int WorthOfOffer(int offer) {
    return PhoneAbilityUiScript::IsShown(offer) ? Tastes::WorthOf(Run::Instance()->_phone_AbilitiesToPick.at(offer))
                                                : -1;
}

bool WantsRestock() {
    const BigInt cost = StoreCapsuleScript::RestockCost_Get();
    // With 100 coins to spare a restock may cost 25, or the whole 100 when exactly three rounds
    // are left.
    const bool isCheap = cost * 4 <= SpareCoins() || (cost <= SpareCoins() && Run::RoundsLeftToDeadline() == 3);
    return Run::RoundsLeftToDeadline() > 0 && Run::DurizoTicketsGet() >= 3 && isCheap;
}

} // namespace

void Bot::Act() {
    if (Player::IsReadyToSpin())
        ActAtMachine();
    else if (Player::IsFree())
        ActInRoom();
    else
        player.BackOut();
}

void Bot::ActAtMachine() {
    if (SlotMachineScript::instance->IsAutoSpinning())
        player.Attend();
    else if (RedButtonScript::IsAnyTriggerAvailable())
        player.Use(GuideType::slot_RedButton);
    else
        player.Spin();
}

void Bot::ActInRoom() {
    const auto improveRun = [this] { return style == Style::keen && (TakeCall() || BuyCharm() || Restock()); };
    // The order is a ranking: || stops at the first method that answers true, so a turn does one
    // thing. A plain bot goes from interest straight to the debt.
    if (!(TakePrize() || CollectInterest() || improveRun() || PayDebt() || SaveUp() || Bet()))
        player.Attend();
}

bool Bot::TakePrize() {
    if (!RewardBoxScript::IsOpened() || !RewardBoxScript::HasPrize())
        return false;
    player.Use(GuideType::rewardBox);
    return true;
}

bool Bot::CollectInterest() {
    if (Run::InterestEarnedGet() <= 0)
        return false;
    player.CollectInterest();
    return true;
}

bool Bot::TakeCall() {
    if (PhoneScript::HasNoDialogue() || Run::RoundsLeftToDeadline() <= 0)
        return false;
    player.AnswerPhone();
    // Worths are read after the phone is answered, and a tie goes to the lower number.
    player.TakeOffer(std::ranges::max({0, 1, 2, 3}, {}, WorthOfOffer));
    return true;
}

bool Bot::BuyCharm() {
    const int best = std::ranges::max({0, 1, 2, 3}, {}, GainFrom);
    if (GainFrom(best) <= 0)
        return false;
    // With a full shelf this turn merely makes room. The purchase is left to a later turn, which
    // judges the offers again.
    const PowerupScript* loss = StoreCapsuleScript::storePowerups[best]->IsInstantPowerup() ? nullptr : CharmInTheWay();
    if (loss)
        player.ThrowAway(*loss);
    else
        player.Buy(best);
    return true;
}

bool Bot::Restock() {
    if (!WantsRestock())
        return false;
    player.Restock();
    return true;
}

// Rounds left over pay tickets, which early on are worth more than their spins.
bool Bot::PayDebt() {
    const BigInt left = Run::CoinsGet() - Run::DebtMissingGet();
    const bool isDue = Run::RoundsLeftToDeadline() <= 0 || IsLastDebt();
    // With 100 coins and 70 missing, 30 are left, so an early payment needs a full bet of 30 or
    // less.
    const bool paysEarly = Run::DebtIndexGet() < 3 && left >= FullBetAt(Run::DebtIndexGet());
    if (left < 0 || !(isDue || paysEarly))
        return false;
    player.PayDebt();
    return true;
}

// The deposit earns interest, and counts toward every later debt too.
bool Bot::SaveUp() {
    const BigInt step = Run::NextDepositAmmountGet(true);
    // The strict < leaves the payment that would settle the debt to PayDebt. Deposit comes last
    // because it acts, and must not run unless the other checks hold.
    return Run::RoundsLeftToDeadline() > 0 && step < Run::DebtMissingGet() && step <= SpareCoins() && player.Deposit();
}

bool Bot::Bet() {
    if (Run::RoundsLeftToDeadline() <= 0)
        return false;
    player.PlaceBet();
    return true;
}
