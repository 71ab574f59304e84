// The rules of coins, debts, bets, tickets and store discounts.

#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "engine/system/Application.h"
#include "framework/ClassExtensions.h"
#include "run/GameplayData.h"

#include <array>

namespace {

// Computes what the player owes, pays and earns, mostly from the debt index and the coins in the
// run's record. The index picks a debt from the table or, past its end, multiplies the last entry;
// the deposit step is a twentieth of that debt, trimmed to the purse and the next bet. The price
// of a spin and the deadline reward grow with the index too. Many getters have a fixed answer for
// when there is no run. Store discounts are kept from going below zero and can refresh the price
// texts.
constexpr std::array debtsInRange{75, 200, 666, 2222, 12'500, 66'666, 333'333, 2'000'000, 12'000'000};
constexpr int kLastDebtIndex = debtsInRange.size() - 1;

constexpr int kDepositSteps = 20;
constexpr int kLargestDebtDividedAsFloat = 1'073'741'823;
constexpr int kDeadlineBonusSpins = 3;

BigInt DepositStepOf(const BigInt& debt) {
    // Larger debts stay in BigInt, since they might not fit the cast to int below. Both ways round
    // down: 75 / 20 = 3.75 gives a step of 3, and 666 gives 33.
    if (debt > kLargestDebtDividedAsFloat)
        return debt / kDepositSteps;
    return FloorToInt(static_cast<float>(ClassExtensions::CastToInt(debt)) / kDepositSteps);
}

bool IsStoreSlot(int slotIndex) {
    return slotIndex >= 0 && slotIndex < RunRecord::kStoreSlots;
}

void RefreshStoreText(bool wanted) {
    if (wanted && GameplayData::Instance())
        StoreCapsuleScript::RefreshCostTextAll();
}

} // namespace

void GameplayData::SeedInit() {
    // The cast keeps the low bits of the clock, the ones that change fastest. The seed is stored
    // before use, so SeedApply can start the same sequence again later.
    Write(&R::seed, static_cast<int>(Application::WallClockTicks()));
    SeedApply();
}

void GameplayData::SeedApply() {
    if (Instance())
        Random::InitState(SeedGet());
}

void GameplayData::CoinsAdd(const BigInt& value, bool addToStats) {
    CoinsSet(Sum(&R::coins, value));
    // Spending comes in as a negative value and leaves the earnings total alone.
    if (addToStats && value > 0)
        Stats_CoinsEarned_Add(value);
}

BigInt GameplayData::NextDepositAmmountGet(bool forceDefault) {
    BigInt step = DepositStepOf(DebtGet());
    if (forceDefault)
        return step;

    const BigInt owned = CoinsGet();
    BigInt amount = std::min(step, DebtMissingGet());
    // An empty purse is not used as a cap, as that would bring the amount down to zero instead of
    // showing a step to save for.
    if (owned > 0)
        amount = std::min(amount, owned);

    // While rounds remain, the steps shrink before they eat into the next bet.
    const BigInt oneSpin = SpinCostGet_Single();
    // With one spin at 4 and a full bet at 28, 40 coins leave 12 to spare, so a step of 33 shrinks
    // to 12. With 20 coins the spare is -8, and the amount falls back to the price of one spin, 4.
    const BigInt spare = owned - SpinCostMax_Get();
    if (RoundsLeftToDeadline() >= 1 && amount > oneSpin && amount > spare)
        return spare > 0 ? spare : oneSpin;
    return amount;
}

float GameplayData::InterestRateGet() {
    if (!Instance())
        return 7;
    float rate = Instance()->interestRate;
    rate += static_cast<float>(PowerupScript::GrandmasPurse_ExtraInterestGet(true));
    rate += PowerupScript::StonksInterestBonusGet(true);
    return std::clamp(rate, 0.0f, 100.0f);
}

BigInt GameplayData::InterestEarnedHypotetically() {
    // The rate loses its fraction first, so 7.9 counts as 7. Multiplying before dividing keeps the
    // precision: 150 coins at 7 percent give 1050 / 100 = 10, while dividing first would give 7.
    return Read(&R::depositedCoins) * static_cast<int>(InterestRateGet()) / 100;
}

void GameplayData::InterestPickUp() {
    // Paid out before the field is cleared; the other way round there would be nothing left to
    // add.
    CoinsAdd(InterestEarnedGet(), true);
    Write(&R::interestEarned, 0);
}

BigInt GameplayData::DebtGet() {
    return Instance() ? DebtGetExt(DebtIndexGet()) : debtsInRange.front();
}

BigInt GameplayData::DebtGetExt(const BigInt& index) {
    if (!Instance())
        return 1000;
    // Index 8 is the last in the table and negative ones count as 0. Past the table, a multiplier
    // of 7 makes the debt 84,000,000.
    const BigInt base = AreWeOverTheDebtRange(index) ? debtsInRange.back() * Instance()->debtOutOfRangeMult
                                                     : debtsInRange[std::max(ClassExtensions::CastToInt(index), 0)];
    // A percentage of 100 leaves the debt as it is; 110 would turn 75 into 82, the fraction being
    // dropped.
    return base * PowerupScript::SkeletonPiecesDebtIncreasePercentage() / 100;
}

BigInt GameplayData::DebtMissingGet() {
    // Paying more than the debt leaves 0 missing, not a negative amount.
    return std::max(DebtGet() - Read(&R::depositedCoins), BigInt(0));
}

bool GameplayData::AreWeOverTheDebtRange(const BigInt& index) {
    return !Instance() || index > kLastDebtIndex;
}

BigInt GameplayData::DebtOutOfRangeAmmount(const BigInt& index) {
    return Instance() && index > kLastDebtIndex ? index - kLastDebtIndex : 0;
}

BigInt GameplayData::SpinCostGet_Single(const BigInt& index) {
    // The inner division is whole, so the price jumps at every fifth index: index 4 costs 8 * 1 =
    // 8, index 5 costs 10 * 2 = 20. Index 0 would be free and is raised to 1, which also keeps the
    // division by this price valid.
    return std::max(2 * index * (1 + index / 5), BigInt(1));
}

int GameplayData::GetHypotehticalMaxSpinsBuyable() {
    return std::min(ClassExtensions::CastToInt(CoinsGet() / SpinCostGet_Single()), MaxSpins_Get());
}

int GameplayData::ExtraSpinsGet(bool usePowerups) {
    return Sum(&R::extraSpins, usePowerups && Instance() ? PowerupScript::CatTreatsBonusGet(true) : 0);
}

void GameplayData::DurizoTicketsAdd(int64_t value, bool addToStats) {
    DurizoTicketsSet(Sum(&R::durizoTickets, value));
    if (addToStats && value > 0)
        Stats_TicketsEarned_Add(value);
}

int64_t GameplayData::DeadlineReward_DurizoTickets(int extraRounds) {
    return (BigInt(DurizoTickets_BonusRoundsLeft_Get()) * extraRounds).ToInt64();
}

int64_t GameplayData::DeadlineReward_DurizoTickets_Extras() {
    return int64_t{PowerupScript::ModifiedPowerups_GetCount(PowerupModifier::durizoTicket)} +
           PowerupScript::Hourglass_BonusTicketsGet(true) + PowerupScript::DurizoPotTicketsBonus(true);
}

BigInt GameplayData::DeadlineReward_CoinsGet(const BigInt& currentDebtIndex) {
    // The reward is worth three spins at the price of the following debt: index 4 uses the price
    // at index 5, so 3 * 20 = 60 coins.
    return Instance() ? kDeadlineBonusSpins * SpinCostGet_Single(std::max(currentDebtIndex, BigInt(0)) + 1) : 0;
}

int GameplayData::RoundsBetween(int R::*from, int R::*to) {
    // Widened to 64 bits before subtracting, because the difference of two ints can overflow an
    // int.
    return Instance() ? ClassExtensions::CastToInt(BigInt(int64_t{Read(to)} - Read(from))) : kRoundsPerDeadline;
}

void GameplayData::StoreTemporaryDiscountSet(int64_t value, bool refreshStoreText) {
    WriteAtLeast(&R::temporaryDiscount, value, 0);
    RefreshStoreText(refreshStoreText);
}

void GameplayData::StoreTemporaryDiscountAdd(int64_t value, bool refreshStoreText) {
    StoreTemporaryDiscountSet(Sum(&R::temporaryDiscount, value), refreshStoreText);
}

int64_t GameplayData::StoreTemporaryDiscountPerSlotGet(int slotIndex) {
    return Instance() && IsStoreSlot(slotIndex) ? Instance()->temporaryDiscountPerSlot[slotIndex] : 0;
}

void GameplayData::StoreTemporaryDiscountPerSlotSet(int slotIndex, int64_t value, bool refreshStoreText) {
    // A slot outside the store is ignored instead of being written past the end of the list.
    if (Instance() && IsStoreSlot(slotIndex))
        Instance()->temporaryDiscountPerSlot[slotIndex] = std::max<int64_t>(value, 0);
    RefreshStoreText(refreshStoreText);
}

void GameplayData::StoreTemporaryDiscountPerSlotSet_PerPowerup(PowerupIdentifier identifier, int64_t value,
                                                               bool refreshStoreText) {
    // Stops at the first slot offering this charm and skips empty ones. If no slot offers it,
    // neither the discounts nor the texts change.
    for (int slot = 0; slot < kStoreSlots; ++slot) {
        const PowerupScript* offer = StoreCapsuleScript::storePowerups[slot];
        if (offer && offer->identifier == identifier)
            return StoreTemporaryDiscountPerSlotSet(slot, value, refreshStoreText);
    }
}

void GameplayData::StoreTemporaryDiscountPerSlotResetAll(bool refreshStoreText) {
    // The whole list is replaced by zeros, which also brings it back to one entry per store slot.
    Write(&R::temporaryDiscountPerSlot, std::vector<int64_t>(kStoreSlots));
    RefreshStoreText(refreshStoreText);
}
