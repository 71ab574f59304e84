/*
 * Gives the rest of the game static access to the record of the current run. The short accessors
 * pass a pointer to a RunRecord field to a few private templates: Read fetches the value, Sum adds
 * to it with saturation, and Write and its relatives store the result. A typical adder therefore
 * goes from Sum to its own setter, which applies the limit before writing. The ranking lists at
 * the end are shared statics outside the record, and their getters show whatever the last ordering
 * call left there.
 */
#pragma once

#include "run/RunRecord.h"
#include "run/Saturating.h"

#include <span>
#include <string_view>

/// The run in progress and its rules. Every static operation works on the current record; without one a getter answers
/// a fixed fallback and the others do nothing. Setters clamp, and an adder sets the stored value plus its argument.
/// A `considerPowerups` argument asks for the equipped charms' contributions on top of the stored value.
class GameplayData : public RunRecord {
    using R = RunRecord;

public:
    /// The current game slot's record, or null.
    static GameplayData* Instance();

    /// Fills the stored twins from the working fields and from the charms in the room.
    void Save_Prepare();
    /// Rebuilds the working fields after reading, and repairs whatever the rules could not work with.
    void Load_Format();
    static BigInt BigIntegerFromByteArray(const Bytes& byteArray, const BigInt& defaultValue);

    // Names no fallback, so Read's empty default applies and the answer without a run is 0. Other
    // getters that name none work alike: an int gives 0 and a bool false.
    static int SeedGet() { return Read(&R::seed); }
    /// Takes a new seed from the time of day, and applies it.
    static void SeedInit();
    /// Restarts the random generator from the stored seed.
    static void SeedApply();

    // Coins, deposit and interest.

    static BigInt CoinsGet() { return Read(&R::coins, kStartingCoins); }
    // A negative value is stored as 0 without any report, so a caller that must refuse an
    // unaffordable price has to compare it with CoinsGet first.
    static void CoinsSet(const BigInt& value) { WriteAtLeast(&R::coins, value, 0); }
    static void CoinsAdd(const BigInt& value, bool addToStats);
    static BigInt DepositGet() { return Read(&R::depositedCoins, kStartingDeposit); }
    static void DepositSet(const BigInt& value) { WriteAtLeast(&R::depositedCoins, value, 0); }
    // A negative argument takes money out, down to zero: with 100 deposited, adding -150 gives
    // -50, and DepositSet stores 0.
    static void DepositAdd(const BigInt& value) { DepositSet(Sum(&R::depositedCoins, value)); }
    // Compares with the starting deposit and not with zero, so what a run begins with does not
    // count. Without a run both sides are the same constant, and the answer is false.
    static bool HasDepositedSomething() { return DepositGet() > kStartingDeposit; }
    /// One deposit step: a twentieth of the debt, cut down (unless `forceDefault`) to what is owed, owned and not
    /// needed for the next bet.
    static BigInt NextDepositAmmountGet(bool forceDefault);

    /// In percent, charms included.
    static float InterestRateGet();
    // Limited at both ends, unlike the coin setters, which have only a floor.
    static void InterestRateSet(float value) { Write(&R::interestRate, std::clamp(value, 0.0f, 100.0f)); }
    // Builds on the stored rate and not on InterestRateGet, whose charm share would otherwise be
    // written into the record and then counted again. What the limit cuts off is lost: 95 plus 10
    // is stored as 100, and taking 10 away again leaves 90.
    static void InterestRateAdd(float value) { InterestRateSet(Sum(&R::interestRate, value)); }
    static BigInt InterestEarnedGet() { return Read(&R::interestEarned); }
    /// What the end of a round would add to the waiting interest.
    static BigInt InterestEarnedHypotetically();
    // The amount is worked out first from the present state and then added, so anything that
    // should influence this round's interest has to be in place before the call.
    static void InterestEarnedGrow() { InterestEarnedGrow_Manual(InterestEarnedHypotetically()); }
    static void InterestEarnedGrow_Manual(const BigInt& value) { AddNotBelowZero(&R::interestEarned, value); }
    /// Moves the waiting interest to the coins.
    static void InterestPickUp();

    static BigInt RoundEarnedCoinsGet() { return Read(&R::roundEarnedCoins); }
    // Has no floor, so a round that cost more than it brought can be kept as a negative number.
    static void RoundEarnedCoinsSet(const BigInt& value) { Write(&R::roundEarnedCoins, value); }
    static void RoundEarnedCoinsAdd(const BigInt& value) { RoundEarnedCoinsSet(Sum(&R::roundEarnedCoins, value)); }
    static void RoundEarnedCoinsReset() { RoundEarnedCoinsSet(0); }

    // Debt.

    static BigInt DebtIndexGet() { return Read(&R::debtIndex); }
    // Stored as given, without a limit at the end of the debt table; AreWeOverTheDebtRange and
    // DebtOutOfRangeAmmount deal with an index beyond it.
    static void DebtIndexSet(const BigInt& value) { Write(&R::debtIndex, value); }
    static void DebtIndexAdd(const BigInt& value) { DebtIndexSet(Sum(&R::debtIndex, value)); }
    static BigInt DebtGet();
    static BigInt DebtGetExt(const BigInt& index);
    static BigInt DebtMissingGet();
    static bool AreWeOverTheDebtRange(const BigInt& index);
    /// How far that index lies past the last debt of the table.
    static BigInt DebtOutOfRangeAmmount(const BigInt& index);
    static void DebtOutOfRangeMultiplier_Set(const BigInt& value) { Write(&R::debtOutOfRangeMult, value); }

    // Spins and bets. The full bet buys as many spins as the coins allow, the half bet half as many.

    static BigInt SpinCostGet_Single(const BigInt& index);
    // Uses the debt index of this moment, so the price can change as soon as the index moves.
    static BigInt SpinCostGet_Single() { return SpinCostGet_Single(DebtIndexGet()); }
    static int MaxSpins_Get() { return Read(&R::maxSpins); }
    static int GetHypotehticalMaxSpinsBuyable();
    // Integer division rounds down: 7 affordable spins give a half bet of 3, and a single one
    // gives 0, which also makes SpinCostMid_Get 0.
    static int GetHypotehticalMidSpinsBuyable() { return GetHypotehticalMaxSpinsBuyable() / 2; }
    // Count and price are worked out anew on each call, and the count follows the coins. Take the
    // cost before paying, because the same call afterwards can give another amount.
    static BigInt SpinCostMax_Get() { return GetHypotehticalMaxSpinsBuyable() * SpinCostGet_Single(); }
    static BigInt SpinCostMid_Get() { return GetHypotehticalMidSpinsBuyable() * SpinCostGet_Single(); }
    static int ExtraSpinsGet(bool usePowerups);
    static int SpinsLeftGet() { return Read(&R::spinsLeft); }
    static void SpinsLeftSet(int value) { WriteAtLeast(&R::spinsLeft, value, 0); }
    static void SpinsLeftAdd(int value) { SpinsLeftSet(Sum(&R::spinsLeft, value)); }
    // At zero this changes nothing: 0 plus -1 is -1, which SpinsLeftSet raises to 0. A caller that
    // must not spin for nothing has to check SpinsLeftGet beforehand.
    static void SpinConsume() { SpinsLeftAdd(-1); }
    static int SpinsDoneInARun_Get() { return Read(&R::spinsDoneInARun); }
    static void SpinsDoneInARun_Increment() { Increase(&R::spinsDoneInARun); }
    static int SpinsWithoutReward_Get() { return Read(&R::spinsWithoutReward); }
    // Kept apart from the count of spins done, so each spin without a reward has to be reported
    // here and each reward has to call the reset.
    static void SpinsWithoutReward_Increase() { Increase(&R::spinsWithoutReward); }
    static void SpinsWithoutReward_Reset() { Write(&R::spinsWithoutReward, 0); }
    // One flag holds both answers, so there is no value for a run without any bet yet. Without a
    // run the last bet counts as small.
    static bool LastBet_IsSmallGet() { return Read(&R::lastBetIsSmall, true); }
    static void LastBet_IsSmallSet() { Write(&R::lastBetIsSmall, true); }
    static void LastBet_IsBigSet() { Write(&R::lastBetIsSmall, false); }

    // Clover tickets and the rewards of a deadline.

    static int64_t DurizoTicketsGet() { return Read(&R::durizoTickets, 2); }
    // Like the coins, tickets cannot go below zero, so an overdrawn price would simply empty the
    // purse.
    static void DurizoTicketsSet(int64_t value) { WriteAtLeast(&R::durizoTickets, value, 0); }
    static void DurizoTicketsAdd(int64_t value, bool addToStats);
    static int64_t DurizoTickets_BonusLittleBet_Get() { return Read(&R::durizoTickets_BonusFor_LittleBet, 2); }
    static int64_t DurizoTickets_BonusBigBet_Get() { return Read(&R::durizoTickets_BonusFor_BigBet, 2); }
    static int64_t DurizoTickets_BonusRoundsLeft_Get() { return Read(&R::durizoTickets_BonusFor_RoundsLeft, 2); }
    static int64_t DeadlineReward_DurizoTickets(int extraRounds);
    /// The tickets that equipped charms add to a deadline's.
    static int64_t DeadlineReward_DurizoTickets_Extras();
    /// Three spins at the price of the debt after that one.
    static BigInt DeadlineReward_CoinsGet(const BigInt& currentDebtIndex);
    static bool ATMDeadline_RewardPickupMemo_MessageShownGet() {
        return Read(&R::atmDeadline_RewardPickupMemo_MessageShown);
    }
    // A one-way switch: this pair of methods offers no way to clear the flag, so the message
    // counts as shown from then on.
    static void ATMDeadline_RewardPickupMemo_MessageShownSet() {
        Write(&R::atmDeadline_RewardPickupMemo_MessageShown, true);
    }

    // Rounds and deadlines.

    static int RoundsLeftToDeadline() { return RoundsBetween(&R::roundDeadlineTrail, &R::roundOfDeadline); }
    static int RoundDeadlineTrail_Get() { return Read(&R::roundDeadlineTrail); }
    static void RoundDeadlineTrail_Set(int value) { WriteAtLeast(&R::roundDeadlineTrail, value, 0); }
    static void RoundDeadlineTrail_Increment() { AddNotBelowZero(&R::roundDeadlineTrail, 1); }
    // Separate from the trail, which RoundDeadlineTrail_Set may move to any round. Raising one
    // does not raise the other, so a played round needs both calls.
    static void RoundsReallyPlayedIncrement() { Increase(&R::roundsReallyPlayed); }
    static void RoundDeadlineTrail_AtDeadlineBegin_Set(int value) {
        WriteAtLeast(&R::roundDeadlineTrail_AtDeadlineBegin, value, 0);
    }
    // Copies the present round into the starting mark. It has to run before the first round of the
    // new deadline is counted, or that round would be missing from RoundsOfDeadline_PlayedGet.
    static void RoundDeadlineTrail_AtDeadlineBegin_CheckpointSet() {
        RoundDeadlineTrail_AtDeadlineBegin_Set(RoundDeadlineTrail_Get());
    }
    static int RoundOfDeadlineGet() { return Read(&R::roundOfDeadline, kRoundsPerDeadline); }
    static int RoundsOfDeadline_TotalGet() {
        return RoundsBetween(&R::roundDeadlineTrail_AtDeadlineBegin, &R::roundOfDeadline);
    }
    static int RoundsOfDeadline_PlayedGet() {
        return RoundsBetween(&R::roundDeadlineTrail_AtDeadlineBegin, &R::roundDeadlineTrail);
    }
    static int _GetDebtRoundDeadline_NextIncrement() { return kRoundsPerDeadline; }
    // Moves the deadline on from its stored round and not from the present one, so unplayed rounds
    // carry over. With a step of 3, say, a deadline at round 6 moves to 9, and a run still at
    // round 5 then has 4 rounds before it.
    static void DeadlineRoundsIncrement() { DeadlineRoundsIncrement_Manual(_GetDebtRoundDeadline_NextIncrement()); }
    static void DeadlineRoundsIncrement_Manual(int ammount) { Increase(&R::roundOfDeadline, ammount); }
    static bool SkeletonIsCompletedGet() { return Read(&R::skeletonIsCompleted); }
    static void SkeletonIsCompletedSet() { Write(&R::skeletonIsCompleted, true); }
    static bool UnlockChecksPerformedAtInitializationGet() { return Read(&R::unlockChecksPerformedAtInitialization); }
    static void UnlockChecksPerformedAtInitializationSet() { Write(&R::unlockChecksPerformedAtInitialization, true); }

    // Store prices.

    static BigInt StoreRestockExtraCostGet() { return Read(&R::_storeRestockExtraCost); }
    // The surcharge cannot turn into a discount, because anything negative is stored as 0;
    // reductions have fields of their own.
    static void StoreRestockExtraCostSet(const BigInt& value) { WriteAtLeast(&R::_storeRestockExtraCost, value, 0); }
    static void StoreRestockExtraCostAdd(const BigInt& value) {
        StoreRestockExtraCostSet(Sum(&R::_storeRestockExtraCost, value));
    }
    static int64_t StoreTemporaryDiscountGet() { return Read(&R::temporaryDiscount); }
    static void StoreTemporaryDiscountSet(int64_t value, bool refreshStoreText);
    static void StoreTemporaryDiscountAdd(int64_t value, bool refreshStoreText);
    // Goes through the setter, so the caller still decides whether the store's text is refreshed
    // with it.
    static void StoreTemporaryDiscountReset(bool refreshStoreText) { StoreTemporaryDiscountSet(0, refreshStoreText); }
    static int64_t StoreTemporaryDiscountPerSlotGet(int slotIndex);
    static void StoreTemporaryDiscountPerSlotSet(int slotIndex, int64_t value, bool refreshStoreText);
    /// Discounts the first slot that offers that charm, if one does.
    static void StoreTemporaryDiscountPerSlotSet_PerPowerup(PowerupIdentifier identifier, int64_t value,
                                                            bool refreshStoreText);
    static void StoreTemporaryDiscountPerSlotResetAll(bool refreshStoreText);

    // Luck.

    /// Starts or restarts the bonus of that tag. It counts in full for one spin and then fades linearly.
    static void ExtraLuck_SetEntry(std::string_view tag, float luckValue, int desiredSpinsNumber,
                                   bool applyPowerupLuck);
    static float ExtraLuck_GetTotal();
    static void ExtraLuck_TickDownAll();
    static void ExtraLuck_ResetAll();
    static float LuckGet(bool includeExtraLuck, bool includePowerups);
    static float PowerupLuckGet() { return Read(&R::powerupLuck, 1); }
    static float ActivationLuckGet();
    static float StoreLuckGet() { return Read(&R::storeLuck, 1); }
    // The floor is 0.5 and not 0, so bad luck can at most halve the neutral value of 1 that
    // StoreLuckReset writes.
    static void StoreLuckSet(float value) { WriteAtLeast(&R::storeLuck, value, 0.5f); }
    static void StoreLuckReset() { StoreLuckSet(1); }

    // Symbols.

    /// The live list. With `sanityCheck`, an entry that does not belong on the reels is logged.
    static const std::vector<SymbolKind>& SymbolsAvailable_GetAll(bool sanityCheck);
    static void SymbolsAvailable_OrderByBasicCoinsValue();
    static int Symbol_CoinsValue_GetBasic(SymbolKind kind);
    static BigInt Symbol_CoinsValueExtra_Get(SymbolKind kind);
    static void Symbol_CoinsValueExtra_Set(SymbolKind kind, const BigInt& value);
    static void Symbol_CoinsValueExtra_Add(SymbolKind kind, const BigInt& value);
    static BigInt Symbol_CoinsOverallValue_Get(SymbolKind kind);
    /// Chances are weights, meaningful only against each other.
    static float Symbol_Chance_GetBasic(SymbolKind kind);
    static float Symbol_Chance_Get(SymbolKind kind, bool considerPowerups, bool considerScratchAndWin);
    static float Symbol_Chance_GetAsPercentage(SymbolKind kind, bool considerPowerups, bool considerScratchAndWin);
    static void Symbol_Chance_Set(SymbolKind kind, float value);
    static void Symbol_Chance_Add(SymbolKind kind, float value);
    static SymbolKind Symbol_GetRandom_BasedOnSymbolChance();
    static float Symbol_ModifierChance_Get(SymbolKind kind, SymbolModifier modifier);
    static SymbolModifier Symbol_Modifier_GetRandom(SymbolKind kind);
    static BigInt AllSymbolsMultiplierGet(bool considerPowerups);
    // The floor of 1 keeps the stored multiplier from wiping out or turning round a win: 3 plus -5
    // is -2, which is stored as 1.
    static void AllSymbolsMultiplierSet(const BigInt& value) { WriteAtLeast(&R::allSymbolsMultiplier, value, 1); }
    // Starts from the stored field and leaves the charms out. Adding to
    // AllSymbolsMultiplierGet(true) instead would make a charm's passing contribution permanent.
    static void AllSymbolsMultiplierAdd(const BigInt& value) {
        AllSymbolsMultiplierSet(Sum(&R::allSymbolsMultiplier, value));
    }

    // Patterns.

    static const std::vector<PatternKind>& PatternsAvailable_GetAll();
    static void PatternsAvailable_OrderByValue(bool keepJackpotAsLast);
    static double Pattern_Value_GetBasic(PatternKind kind);
    static double Pattern_ValueExtra_Get(PatternKind kind);
    static void Pattern_ValueExtra_Set(PatternKind kind, double value);
    static void Pattern_ValueExtra_Add(PatternKind kind, double value);
    static double Pattern_ValueOverall_Get(PatternKind kind);
    static BigInt AllPatternsMultiplierGet(bool considerPowerups);
    // Keeps the same floor of 1 as the symbols' multiplier. The two are separate fields, so a
    // bonus meant for both has to be added to each.
    static void AllPatternsMultiplierSet(const BigInt& value) { WriteAtLeast(&R::allPatternsMultiplier, value, 1); }
    static void AllPatternsMultiplierAdd(const BigInt& value) {
        AllPatternsMultiplierSet(Sum(&R::allPatternsMultiplier, value));
    }

    // Rankings, highest first. The game master orders them once a frame.

    static void SymbolsValueList_Order();
    // Hands out a reference to the shared list, not a copy. The next ordering can change it, so a
    // caller that needs a stable ranking, or that triggers an ordering inside its loop, should
    // take a copy.
    static const std::vector<SymbolKind>& SymbolsValueList_Get() { return _symbolsOrderedByHighestValueToLowest; }
    static const std::vector<SymbolKind>& MostValuableSymbols_GetList() { return _mostValuableSymbols; }
    static const std::vector<SymbolKind>& LeastValuableSymbols_GetList() { return _leastValuableSymbols; }
    static void SymbolsChanceList_Order();
    static const std::vector<SymbolKind>& SymbolsChanceList_Get() { return _symbolsOrderedByHighestChanceToLowest; }
    static const std::vector<SymbolKind>& MostProbableSymbols_GetList() { return _mostProbableSymbols; }
    static void PatternsValueList_Order();
    // Also a live reference, and only as fresh as the last PatternsValueList_Order. A pattern
    // value changed since then has not moved its entry yet.
    static const std::vector<PatternKind>& PatternsValueList_Get() { return _patternsOrderedByHighestValueToLowest; }

    // 666.

    static BigInt SixSixSix_GetMinimumDebtIndex() { return 2; }
    /// Draws how many sixes the coming spin shows, 0 to 3.
    static int SixSixSix_GetSpinCount();
    static float SixSixSix_ChanceGet(bool considerMaximum);
    // The underlying chance is a fraction: 0.015 is reported as 1.5. Use this form for display and
    // SixSixSix_ChanceGet for comparing with a draw between 0 and 1.
    static float SixSixSix_ChanceGet_AsPercentage(bool considerMaximum) {
        return SixSixSix_ChanceGet(considerMaximum) * 100;
    }
    // The step is a fraction too: 0.0015 is 0.15 on the percentage scale, so ten steps are worth
    // 1.5 there.
    static void SixSixSix_IncrementChance() { SixSixSix_IncrementChanceManual(0.0015f); }
    static void SixSixSix_IncrementChanceManual(float ammount);

    // What is kept for every charm.

    /// The live records in identifier order; empty without a run.
    static std::span<PowerupData> PowerupDataGetCapsules();
    static int Powerup_BoughtTimes_Get(PowerupIdentifier identifier);
    static void Powerup_BoughtTimes_Increase(PowerupIdentifier identifier);
    static PowerupModifier Powerup_Modifier_Get(PowerupIdentifier identifier);
    /// With `updatePowerup` the charm's look and the count of modified charms follow.
    static void Powerup_Modifier_Set(PowerupIdentifier identifier, PowerupModifier modifier, bool updatePowerup);
    /// Whether the red button has fired the charm, so that its effect now counts.
    static bool Powerup_ButtonBurnedOut_Get(PowerupIdentifier identifier);
    static void Powerup_ButtonBurnedOut_Set(PowerupIdentifier identifier, bool state);
    static int Powerup_ButtonUsesCounter_Get(PowerupIdentifier identifier);
    static int Powerup_ButtonUsesCounter_GetAbsolute(PowerupIdentifier identifier);
    static void Powerup_ButtonUsesCounter_Increment(PowerupIdentifier identifier, bool affectAbsoluteCounter);
    /// These three answer whether there was a used charge to give back.
    static bool Powerup_ButtonUsesCounter_Reset(PowerupIdentifier identifier);
    static bool Powerup_ButtonUsesCounter_ResetAll();
    static bool Powerup_ButtonUsesCounter_RestoreChargesN(PowerupIdentifier identifier, int value);
    /// -1 for a charm without charges.
    static int Powerup_ButtonUsesMax_Get(PowerupIdentifier identifier);
    static void Powerup_ButtonUsesMax_Add(PowerupIdentifier identifier, int value);
    static int Powerup_RedButtonMaxUses_Init(PowerupIdentifier identifier);

    static int MaxEquippablePowerupsGet(bool considerPowerups);
    static void MaxEquippablePowerupsSet(int value);
    // Adds to the stored number of places. Starting from MaxEquippablePowerupsGet(true) would
    // write the places lent by charms into the record, where they would outlast the charm.
    static void MaxEquippablePowerupsAdd(int value) { MaxEquippablePowerupsSet(Sum(&R::maxEquippablePowerups, value)); }
    static int _MaxEquippablePowerupsGet_AbsoluteMaximum();
    // The fallback is 1 because the value is a multiplier: without a run it leaves a product
    // unchanged instead of making it zero.
    static float PowerupCoinsMultiplierGet() { return Read(&R::powerupCoinsMultiplier, 1); }
    static int RedButtonActivationsMultiplierGet(bool considerPowerups);

    // Counters of single charms.

    static int Powerup_Hourglass_DeadlinesLeftGet() { return Read(&R::_powerupHourglass_DeadlinesLeft); }
    static void Powerup_Hourglass_DeadlinesLeftSet(int value) {
        WriteAtLeast(&R::_powerupHourglass_DeadlinesLeft, value, 0);
    }
    static void Powerup_Hourglass_DeadlinesLeftAdd(int value) {
        Powerup_Hourglass_DeadlinesLeftSet(Sum(&R::_powerupHourglass_DeadlinesLeft, value));
    }
    // Winds the count back to its full length and not to zero, so a reset starts a new countdown
    // instead of ending the present one.
    static void Powerup_Hourglass_DeadlinesLeftReset() { Powerup_Hourglass_DeadlinesLeftSet(kHourglassDeadlines); }
    static BigInt Powerup_TarotDeck_RewardGet() { return Read(&R::_powerupTarotDeck_Reward); }
    static void Powerup_TarotDeck_RewardSet(const BigInt& value) {
        WriteAtLeast(&R::_powerupTarotDeck_Reward, value, 0);
    }
    // A negative argument can spend the reward but not overdraw it, since the setter stores at
    // least 0.
    static void Powerup_TarotDeck_RewardAdd(const BigInt& value) {
        Powerup_TarotDeck_RewardSet(Sum(&R::_powerupTarotDeck_Reward, value));
    }
    static BigInt Powerup_PoopBeetle_SymbolsIncreaseN_Get() {
        return Read(&R::_powerupPoopBeetle_SymbolsIncreaserMult);
    }
    static void Powerup_PoopBeetle_SymbolsIncreaseN_Set(const BigInt& value) {
        WriteAtLeast(&R::_powerupPoopBeetle_SymbolsIncreaserMult, value, 0);
    }
    static void Powerup_PoopBeetle_SymbolsIncreaseN_Add(const BigInt& value) {
        Powerup_PoopBeetle_SymbolsIncreaseN_Set(Sum(&R::_powerupPoopBeetle_SymbolsIncreaserMult, value));
    }
    static int Powerup_GrandmasPurse_ExtraInterestGet() { return Read(&R::_powerupGrandmasPurse_ExtraInterest); }
    static void Powerup_GrandmasPurse_ExtraInterestSet(int value) {
        WriteAtLeast(&R::_powerupGrandmasPurse_ExtraInterest, value, 0);
    }
    static void Powerup_GrandmasPurse_ExtraInterestAdd(int value) {
        Powerup_GrandmasPurse_ExtraInterestSet(Sum(&R::_powerupGrandmasPurse_ExtraInterest, value));
    }
    // Returns to the purse's starting bonus, not to zero. Use the setter with 0 to remove the
    // extra interest altogether.
    static void Powerup_GrandmasPurse_ExtraInterestReset() { Powerup_GrandmasPurse_ExtraInterestSet(kPurseInterest); }
    static int Powerup_OneTrickPony_TargetSpinIndexGet() {
        return Read(&R::_powerupOneTrickPony_TargetSpinsLeftIndex, -1);
    }
    // The floor is -1 because 0 is a possible number of spins left. SpinsLeftSet keeps that number
    // at 0 or more, so -1 can never match it and serves as the value for no target.
    static void Powerup_OneTrickPony_TargetSpinIndexSet(int value) {
        WriteAtLeast(&R::_powerupOneTrickPony_TargetSpinsLeftIndex, value, -1);
    }
    static int Powerup_Pentacle_TriggeredTimesGet() { return Read(&R::_powerupPentacleTriggeredTimes); }
    static void Powerup_Pentacle_TriggeredTimesSet(int value) {
        WriteAtLeast(&R::_powerupPentacleTriggeredTimes, value, 0);
    }
    static void Powerup_Pentacle_TriggeredTimesAdd(int value) {
        Powerup_Pentacle_TriggeredTimesSet(Sum(&R::_powerupPentacleTriggeredTimes, value));
    }
    static BigInt Powerup_Calendar_SymbolsIncreaseN_Get() { return Read(&R::_powerupCalendar_SymbolsIncreaserMult); }
    // Has no adder of its own; a caller that wants to raise the value reads it first, and the
    // floor of 0 is applied to the finished sum.
    static void Powerup_Calendar_SymbolsIncreaseN_Set(const BigInt& value) {
        WriteAtLeast(&R::_powerupCalendar_SymbolsIncreaserMult, value, 0);
    }
    static int Powerup_RedPepper_ActivationsCounterGet() { return Read(&R::_powerupRedPepper_ActivationsCounter); }
    // The three peppers follow the same rule through three separate fields. A change to the limit
    // or the counting has to be made for the red, the green and the black one alike.
    static void Powerup_RedPepper_ActivationsCounterSet(int value) {
        WriteAtLeast(&R::_powerupRedPepper_ActivationsCounter, value, 0);
    }
    static void Powerup_RedPepper_ActivationsCounterAdd(int value) {
        Powerup_RedPepper_ActivationsCounterSet(Sum(&R::_powerupRedPepper_ActivationsCounter, value));
    }
    static int Powerup_GreenPepper_ActivationsCounterGet() { return Read(&R::_powerupGreenPepper_ActivationsCounter); }
    static void Powerup_GreenPepper_ActivationsCounterSet(int value) {
        WriteAtLeast(&R::_powerupGreenPepper_ActivationsCounter, value, 0);
    }
    static void Powerup_GreenPepper_ActivationsCounterAdd(int value) {
        Powerup_GreenPepper_ActivationsCounterSet(Sum(&R::_powerupGreenPepper_ActivationsCounter, value));
    }
    static int Powerup_BlackPepper_ActivationsCounterGet() { return Read(&R::_powerupBlackPepper_ActivationsCounter); }
    static void Powerup_BlackPepper_ActivationsCounterSet(int value) {
        WriteAtLeast(&R::_powerupBlackPepper_ActivationsCounter, value, 0);
    }
    static void Powerup_BlackPepper_ActivationsCounterAdd(int value) {
        Powerup_BlackPepper_ActivationsCounterSet(Sum(&R::_powerupBlackPepper_ActivationsCounter, value));
    }
    static int64_t Powerup_DevilHorn_AdditionalMultiplierGet() {
        return Read(&R::_powerupDevilHorn_AdditionalMultiplier);
    }
    static void Powerup_DevilHorn_AdditionalMultiplierSet(int64_t value) {
        WriteAtLeast(&R::_powerupDevilHorn_AdditionalMultiplier, value, 0);
    }
    // The sum is 64 bits wide and saturates, so a long run stays at the largest value instead of
    // wrapping round to a negative multiplier.
    static void Powerup_DevilHorn_AdditionalMultiplierAdd(int64_t value) {
        Powerup_DevilHorn_AdditionalMultiplierSet(Sum(&R::_powerupDevilHorn_AdditionalMultiplier, value));
    }
    static int Powerup_Baphomet_ActivationsCounterGet_Symbols() { return Read(&R::_powerupBaphomet_SymbolsBonus); }
    // The symbol and the pattern bonus are counted apart, and neither setter touches the other. An
    // activation that feeds both has to call both adders.
    static void Powerup_Baphomet_ActivationsCounterSet_Symbols(int value) {
        WriteAtLeast(&R::_powerupBaphomet_SymbolsBonus, value, 0);
    }
    static void Powerup_Baphomet_ActivationsCounterAdd_Symbols(int value) {
        Powerup_Baphomet_ActivationsCounterSet_Symbols(Sum(&R::_powerupBaphomet_SymbolsBonus, value));
    }
    static int Powerup_Baphomet_ActivationsCounterGet_Patterns() { return Read(&R::_powerupBaphomet_PatternsBonus); }
    static void Powerup_Baphomet_ActivationsCounterSet_Patterns(int value) {
        WriteAtLeast(&R::_powerupBaphomet_PatternsBonus, value, 0);
    }
    static void Powerup_Baphomet_ActivationsCounterAdd_Patterns(int value) {
        Powerup_Baphomet_ActivationsCounterSet_Patterns(Sum(&R::_powerupBaphomet_PatternsBonus, value));
    }
    static float Powerup_Capitalist_ExtraBonusGet() { return Read(&R::_powerupCapitalist_ExtraBonus); }
    // Takes any value, negative ones included, so the caller is responsible for the range. The two
    // ace counters below are written in the same way.
    static void Powerup_Capitalist_ExtraBonusSet(float value) { Write(&R::_powerupCapitalist_ExtraBonus, value); }
    static int64_t Powerup_AceOfClubs_TicketsSpentGet() { return Read(&R::_powerupAceOfClubs_TicketsSpent); }
    static void Powerup_AceOfClubs_TicketsSpentSet(int64_t value) { Write(&R::_powerupAceOfClubs_TicketsSpent, value); }
    static int64_t Powerup_AceOfSpades_ActivationsCounterGet() {
        return Read(&R::_powerupAceOfSpades_ActivationsCounter);
    }
    static void Powerup_AceOfSpades_ActivationsCounterSet(int64_t value) {
        Write(&R::_powerupAceOfSpades_ActivationsCounter, value);
    }

    // The phone.

    static int PhoneAbilitiesNumber_Get() { return Read(&R::_phoneAbilitiesNumber, kUsualPhoneOffers); }
    // The number of offers switches between two constants and is never counted up. It stays at the
    // maximum until PhoneAbilitiesNumber_SetToDefault is called.
    static void PhoneAbilitiesNumber_SetToMAX() { Write(&R::_phoneAbilitiesNumber, kMostPhoneOffers); }
    static void PhoneAbilitiesNumber_SetToDefault() { Write(&R::_phoneAbilitiesNumber, kUsualPhoneOffers); }
    static int64_t PhoneRerollCostGet() { return Read(&R::_phoneRerollCost, 1); }
    // The step is itself a field of the record, so the price grows evenly for as long as that
    // field stays the same: with a cost of 1 and a step of 2 it goes to 3 and then 5.
    static void PhoneRerollCostIncrease() { Increase(&R::_phoneRerollCost, Read(&R::_phoneRerollCostIncrease)); }
    static void PhoneRerollCostReset(bool considerDeadline);
    static int PhonePickMultiplierGet(bool considerPowerups);
    // Withdraws a booked special call. It touches the booking alone and leaves the count of
    // ignored calls as it is.
    static void Phone_SpeciallCallBooking_Reset() { Write(&R::_phone_bookSpecialCall, false); }
    /// Four special calls have come and no evil offer was ever taken.
    static bool NineNineNine_IsTime();
    /// Brings the count of ignored evil calls up to date and answers it as a level from 0 to 3.
    static int Phone_Ignored666CallsLevel_DefineAndReturn();
    static int Phone_Ignored666CallsLevel_JustGet();

    // The terminal, the reward box and winning.

    static bool AlreadyBoughtPowerupAtTerminalGet() { return Read(&R::_alreadyBoughtPowerupAtTerminal); }
    static void AlreadyBoughtPowerupAtTerminalSet() { Write(&R::_alreadyBoughtPowerupAtTerminal, true); }
    // The answer depends on whether a run exists: index 4 with one, 6 without. Callers should ask
    // here instead of keeping the number, so that they agree with RewardTimeToShowAmmount.
    static BigInt GetRewardBoxDebtIndex() { return Instance() ? 4 : 6; }
    // Takes the index from the method above, so the amount shown and the moment of showing it move
    // together. The fixed amount spares a caller without a run from asking the debt table.
    static BigInt GetRewardDeadlineDebt() { return Instance() ? DebtGetExt(GetRewardBoxDebtIndex()) : 100000; }
    // The box's own index is included: during a run the answer is false at debt index 3 and true
    // from 4 on.
    static bool RewardTimeToShowAmmount() { return DebtIndexGet() >= GetRewardBoxDebtIndex(); }
    static bool WinConditionAlreadyAchieved();
    static bool KeptPlayingPastWinConditionGet() { return Read(&R::keptPlayingPastWinCondition); }
    static void KeptPlayingPastWinConditionSet() { Write(&R::keptPlayingPastWinCondition, true); }
    static bool RewardBoxIsOpened() { return Read(&R::rewardBoxWasOpened); }
    static void RewardBoxSetOpened() { Write(&R::rewardBoxWasOpened, true); }
    static bool RewardBoxHasPrize() { return Read(&R::rewardBoxHasPrize); }
    // Picking up only clears the prize flag; the box stays marked as opened, and using the prize
    // is recorded separately. Nothing here checks the order, so the caller has to open the box
    // before taking from it.
    static void RewardBoxPickupPrize() { Write(&R::rewardBoxHasPrize, false); }
    static bool PrizeWasUsedGet() { return Read(&R::prizeWasUsed); }
    static void PrizeWasUsedSet() { Write(&R::prizeWasUsed, true); }
    /// The run is ending because the prize was taken.
    static bool IsInVictoryDeathCondition();
    static bool CanGetSkeletonKey();

    // Statistics.

    static int64_t Stats_ModifiedLemonTriggeredTimesGet() { return Read(&R::stats_ModifiedLemonTriggeredTimes); }
    // Adds one, and at the largest 64-bit value stays there instead of wrapping. The counters of
    // the other symbols work in the same way.
    static void Stats_ModifiedLemonTriggeredTimesAdd() { Increase(&R::stats_ModifiedLemonTriggeredTimes); }
    static int64_t Stats_ModifiedCherryTriggeredTimesGet() { return Read(&R::stats_ModifiedCherryTriggeredTimes); }
    static void Stats_ModifiedCherryTriggeredTimesAdd() { Increase(&R::stats_ModifiedCherryTriggeredTimes); }
    static int64_t Stats_ModifiedDurizoTriggeredTimesGet() { return Read(&R::stats_ModifiedDurizoTriggeredTimes); }
    static void Stats_ModifiedDurizoTriggeredTimesAdd() { Increase(&R::stats_ModifiedDurizoTriggeredTimes); }
    static int64_t Stats_ModifiedBellTriggeredTimesGet() { return Read(&R::stats_ModifiedBellTriggeredTimes); }
    static void Stats_ModifiedBellTriggeredTimesAdd() { Increase(&R::stats_ModifiedBellTriggeredTimes); }
    static int64_t Stats_ModifiedDiamondTriggeredTimesGet() { return Read(&R::stats_ModifiedDiamondTriggeredTimes); }
    static void Stats_ModifiedDiamondTriggeredTimesAdd() { Increase(&R::stats_ModifiedDiamondTriggeredTimes); }
    static int64_t Stats_ModifiedCoinsTriggeredTimesGet() { return Read(&R::stats_ModifiedCoinsTriggeredTimes); }
    static void Stats_ModifiedCoinsTriggeredTimesAdd() { Increase(&R::stats_ModifiedCoinsTriggeredTimes); }
    static int64_t Stats_ModifiedSevenTriggeredTimesGet() { return Read(&R::stats_ModifiedSevenTriggeredTimes); }
    static void Stats_ModifiedSevenTriggeredTimesAdd() { Increase(&R::stats_ModifiedSevenTriggeredTimes); }
    static int64_t Stats_ModifiedSymbol_TriggeredTimesGet() { return Read(&R::stats_ModifiedSymbolTriggeredTimes); }
    // The counters of single symbols do not feed this total. Whoever reports a modified lemon has
    // to call both methods, or the total falls behind.
    static void Stats_ModifiedSymbol_TriggeredTimesAdd() { Increase(&R::stats_ModifiedSymbolTriggeredTimes); }
    static int64_t Stats_PeppersBoughtGet() { return Read(&R::stats_PeppersBought); }
    static void Stats_PeppersBoughtAdd() { Increase(&R::stats_PeppersBought); }
    static int Stats_RedButtonEffectiveActivations_Get() {
        return Read(&R::stats_RedButtonEffectiveActivationsCounter);
    }
    // Replaces the count instead of adding to it, so a caller that wants one more has to read the
    // old value first.
    static void Stats_RedButtonEffectiveActivations_Set(int value) {
        Write(&R::stats_RedButtonEffectiveActivationsCounter, value);
    }
    static int Stats_RedButtonCharm_KeptForDeadlinesCounter_Get() {
        return Read(&R::stats_RedButtonCharm_KeptForDeadlinesCounter);
    }
    static void Stats_RedButtonCharm_KeptForDeadlinesCounter_Set(int value) {
        Write(&R::stats_RedButtonCharm_KeptForDeadlinesCounter, value);
    }
    static int64_t Stats_DeadlinesCompleted_Get() { return Read(&R::stats_DeadlinesCompleted); }
    static void Stats_DeadlinesCompleted_Add() { Increase(&R::stats_DeadlinesCompleted); }
    static int64_t Stats_CharmsBought_Get() { return Read(&R::stats_CharmsBought); }
    static void Stats_CharmsBought_Add() { Increase(&R::stats_CharmsBought); }
    static int64_t Stats_PlayTime_GetSeconds() { return Read(&R::stats_PlayTime_Seconds); }
    // Takes whole seconds, so a caller that measures frames has to collect the fractions itself;
    // passing 0.016 on each frame would add 0 every time.
    static void Stats_PlayTime_AddSeconds(int64_t seconds) { AddNotBelowZero(&R::stats_PlayTime_Seconds, seconds); }
    static BigInt Stats_CoinsEarned_Get() { return Read(&R::stats_CoinsEarned); }
    // Raises the statistic alone and leaves the purse untouched. A negative amount lowers the
    // total, though not below zero.
    static void Stats_CoinsEarned_Add(const BigInt& value) { AddNotBelowZero(&R::stats_CoinsEarned, value); }
    static int64_t Stats_TicketsEarned_Get() { return Read(&R::stats_TicketsEarned); }
    static void Stats_TicketsEarned_Add(int64_t ammount) { AddNotBelowZero(&R::stats_TicketsEarned, ammount); }

private:
    // Keeps this parameter out of template deduction, so T comes from the field alone. In a call
    // that passes a 64-bit field and a plain 0, the 0 is then converted to int64_t; without this
    // the two types would conflict and the call would not compile.
    template <class T>
    using Value = const std::type_identity_t<T>&;

    // Returns a copy, so the result stays valid when the fallback was a temporary or the record
    // changes afterwards.
    template <class T>
    static T Read(T R::*field, Value<T> fallback = {}) {
        // Looked up on each call and not remembered, because the current slot, and with it the
        // record, can change between two calls.
        const GameplayData* run = Instance();
        return run ? run->*field : fallback;
    }
    // Only computes; nothing is stored until the result reaches a setter. Saturation matters at
    // the edges: an int at its maximum plus 1 stays at the maximum instead of overflowing, which
    // would be undefined.
    template <class T>
    static T Sum(T R::*field, Value<T> value) {
        return SaturatingAdd(Read(field), value);
    }
    // Drops the value silently without a run, so a caller cannot tell from here whether it was
    // stored.
    template <class T>
    static void Write(T R::*field, Value<T> value) {
        if (GameplayData* run = Instance())
            run->*field = value;
    }
    // Limits from below only. The limit applies to what is written, not to what is already in the
    // field, so a value that came in by another way keeps its size until the next write.
    template <class T>
    static void WriteAtLeast(T R::*field, Value<T> value, Value<T> least) {
        Write(field, std::max(value, least));
    }
    // Has no floor: a negative step can take the field below zero. Use AddNotBelowZero where that
    // must not happen.
    template <class T>
    static void Increase(T R::*field, Value<T> step = 1) {
        Write(field, Sum(field, step));
    }
    // Applies the floor to the sum and not to the argument, so a negative value still subtracts: 5
    // plus -3 gives 2, and 5 plus -8 gives 0.
    template <class T>
    static void AddNotBelowZero(T R::*field, Value<T> value) {
        WriteAtLeast(field, Sum(field, value), 0);
    }

    static int RoundsBetween(int R::*from, int R::*to);

    void EnsureLists();
    // Each makes its list complete and puts every record at the index of its kind.
    static void _EnsureSymbolsArray(GameplayData& run);
    static void _EnsurePatternsArray(GameplayData& run);
    static void _EnsurePowerupDataArray(GameplayData& run);
    static void _ExtraLuckEnsureArray(GameplayData& run);

    // Null without a run, or for a value that names no kind.
    static SymbolData* _SymbolDataFind(SymbolKind kind);
    static PatternData* _PatternDataFind(PatternKind kind);
    static PowerupData* _PowerupDataFind(PowerupIdentifier identifier);

    // A view into the current record and not a copy: writing to an entry changes the run, and the
    // view must not be kept once that record may be gone.
    static std::span<ExtraLuckEntry> ExtraLuckEntries();
    static ExtraLuckEntry* _ExtraLuckEntryFind(std::string_view tag);
    static ExtraLuckEntry* _ExtraLuckEntryFindEmpty() { return _ExtraLuckEntryFind(""); }

    // These lists are inline statics, so the whole program shares one set. They are no part of the
    // record and are not saved with it; they start empty and stay so until the first ordering.
    static inline std::vector<SymbolKind> _symbolsOrderedByHighestValueToLowest;
    static inline std::vector<SymbolKind> _mostValuableSymbols;
    static inline std::vector<SymbolKind> _leastValuableSymbols;
    static inline std::vector<SymbolKind> _symbolsOrderedByHighestChanceToLowest;
    static inline std::vector<SymbolKind> _mostProbableSymbols;
    static inline std::vector<PatternKind> _patternsOrderedByHighestValueToLowest;
};
