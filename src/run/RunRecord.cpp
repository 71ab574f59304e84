/*
 * Names the stored fields of a run and of its nested records to an archive, one call for each key.
 * Big integers and lists of enum kinds are not handed over themselves; their byte or text twins go
 * instead. The twins must therefore be filled before writing and turned back into working values
 * after reading. A member that is absent from these lists isn't carried over by the archive.
 */
#include "run/RunRecord.h"

namespace {

/// Written as an empty object and never read.
struct Blank {
    // Leaves the archive untouched, so the object that encloses it gets no members.
    void Fields(Archive&) {}
};

} // namespace

// Free entries go through the archive like used ones, so the list keeps its length and the
// positions of its entries.
void RunRecord::ExtraLuckEntry::Fields(Archive& field) {
    field("tag", tag);
    field("luck", luck);
    field("luckMax", luckMax);
    field("spinsLeft", spinsLeft);
    field("spinsLeftMax", spinsLeftMax);
}

void RunRecord::SymbolData::Fields(Archive& field) {
    Blank blank;
    field("symbolKindAsString", symbolKindAsString);
    // The key stays in the file as an empty object, while the number itself travels in the byte
    // array on the next line. The working big integer is not passed here.
    field("extraValue", blank);
    field("extraValue_ByteArray", extraValue_ByteArray);
    field("spawnChance", spawnChance);
    field("modifierChance01_Golden", modifierChance01_Golden);
    field("modifierChance01_Chain", modifierChance01_Chain);
    field("modifierChance01_DurizoTicket", modifierChance01_DurizoTicket);
}

void RunRecord::PatternData::Fields(Archive& field) {
    field("patternKindAsString", patternKindAsString);
    // A plain double, so unlike the symbol's value of the same name it is stored directly and has
    // no twin.
    field("extraValue", extraValue);
}

void RunRecord::PowerupData::Fields(Archive& field) {
    // The name is the record's identity in the file. The cached identifier is not stored; it is
    // inferred from this name when asked for, and ListRepair uses the name to put the record at
    // its index.
    field("powerupIdentifierAsString", powerupIdentifierAsString);
    field("boughtTimes", boughtTimes);
    field("modifier", modifier);
    field("buttonBurnedOut", buttonBurnedOut);
    field("buttonUsesCounter", buttonUsesCounter);
    field("buttonUsesCounter_Absolute", buttonUsesCounter_Absolute);
    // Stored rather than worked out again, so a record that is read back keeps the limit it had
    // and needs no call to Initialize.
    field("buttonUsesMax", buttonUsesMax);
}

// A new member of the record needs a line here as well, or it will be back at its default after
// loading. The text is the key in the file and independent of the member's name in the code, so
// renaming a member must leave the key as it is.
void RunRecord::Fields(Archive& field) {
    field("seed", seed);
    // These four lists hold charm names and have no separate working field in this record, so what
    // they contain is only as fresh as the last Save_Prepare.
    field("equippedPowerups", equippedPowerups);
    field("equippedPowerups_Skeleton", equippedPowerups_Skeleton);
    field("drawerPowerups", drawerPowerups);
    field("storePowerups", storePowerups);
    field("storeChainIndex_Array", storeChainIndex_Array);
    field("storeChainIndex_PowerupIdentifier", storeChainIndex_PowerupIdentifier);
    field("storeLastRandomIndex", storeLastRandomIndex);
    // The first of the big integers: only the bytes are named here, and the working amount beside
    // them is left out. The same goes for the coins, the deposit, the interest and the debt index
    // below.
    field("_storeRestockExtraCost_ByteArray", _storeRestockExtraCost_ByteArray);
    field("temporaryDiscount", temporaryDiscount);
    field("temporaryDiscountPerSlot", temporaryDiscountPerSlot);
    field("interestRate", interestRate);
    field("coins_ByteArray", coins_ByteArray);
    field("depositedCoins_ByteArray", depositedCoins_ByteArray);
    field("interestEarned_ByteArray", interestEarned_ByteArray);
    field("roundEarnedCoins_ByteArray", roundEarnedCoins_ByteArray);
    field("durizoTickets", durizoTickets);
    field("durizoTickets_BonusFor_LittleBet", durizoTickets_BonusFor_LittleBet);
    field("durizoTickets_BonusFor_BigBet", durizoTickets_BonusFor_BigBet);
    field("durizoTickets_BonusFor_RoundsLeft", durizoTickets_BonusFor_RoundsLeft);
    field("atmDeadline_RewardPickupMemo_MessageShown", atmDeadline_RewardPickupMemo_MessageShown);
    field("roundDeadlineTrail", roundDeadlineTrail);
    field("roundDeadlineTrail_AtDeadlineBegin", roundDeadlineTrail_AtDeadlineBegin);
    field("roundsReallyPlayed", roundsReallyPlayed);
    // Belongs with the trail above: the distance to the deadline comes from both, so they have to
    // be stored together.
    field("roundOfDeadline", roundOfDeadline);
    field("debtIndex_ByteArray", debtIndex_ByteArray);
    field("debtOutOfRangeMult_ByteArray", debtOutOfRangeMult_ByteArray);
    field("skeletonIsCompleted", skeletonIsCompleted);
    field("unlockChecksPerformedAtInitialization", unlockChecksPerformedAtInitialization);
    field("spinsLeft", spinsLeft);
    field("spinsDoneInARun", spinsDoneInARun);
    field("extraSpins", extraSpins);
    field("maxSpins", maxSpins);
    field("lastBetIsSmall", lastBetIsSmall);
    field("spinsWithoutReward", spinsWithoutReward);
    // If this or one of the other record lists is read back empty, the next access takes it for a
    // first use and fills it without a warning.
    field("extraLuckEntries", extraLuckEntries);
    field("powerupLuck", powerupLuck);
    field("activationLuck", activationLuck);
    field("storeLuck", storeLuck);
    // Holds names rather than numbers, so the stored choice of symbols does not depend on the
    // order of the enum.
    field("symbolsAvailable_AsString", symbolsAvailable_AsString);
    // Each record carries its own name, which is how a list stored in another order or with kinds
    // missing can be repaired after loading.
    field("symbolsData", symbolsData);
    field("allSymbolsMultiplier_ByteArray", allSymbolsMultiplier_ByteArray);
    field("patternsAvailable_AsString", patternsAvailable_AsString);
    field("patternsData", patternsData);
    field("allPatternsMultiplier_ByteArray", allPatternsMultiplier_ByteArray);
    field("_666Chance", _666Chance);
    field("_666ChanceMaxAbsolute", _666ChanceMaxAbsolute);
    field("powerupsData", powerupsData);
    field("_powerupHourglass_DeadlinesLeft", _powerupHourglass_DeadlinesLeft);
    field("_powerupTarotDeck_Reward_ByteArray", _powerupTarotDeck_Reward_ByteArray);
    // The key has the same spelling as the byte field, which differs from that of the working
    // field. Runs already stored carry this key, so changing it would lose their value.
    field("_powerupPoopBeetle_SymbolsIncreasetMultByteArray", _powerupPoopBeetle_SymbolsIncreasetMultByteArray);
    field("_powerupGrandmasPurse_ExtraInterest", _powerupGrandmasPurse_ExtraInterest);
    field("_powerupOneTrickPony_TargetSpinsLeftIndex", _powerupOneTrickPony_TargetSpinsLeftIndex);
    field("_powerupPentacleTriggeredTimes", _powerupPentacleTriggeredTimes);
    field("_powerupCalendar_SymbolsIncreaserMultByteArray", _powerupCalendar_SymbolsIncreaserMultByteArray);
    field("_powerupRedPepper_ActivationsCounter", _powerupRedPepper_ActivationsCounter);
    field("_powerupGreenPepper_ActivationsCounter", _powerupGreenPepper_ActivationsCounter);
    field("_powerupBlackPepper_ActivationsCounter", _powerupBlackPepper_ActivationsCounter);
    field("_powerupDevilHorn_AdditionalMultiplier", _powerupDevilHorn_AdditionalMultiplier);
    field("_powerupBaphomet_SymbolsBonus", _powerupBaphomet_SymbolsBonus);
    field("_powerupBaphomet_PatternsBonus", _powerupBaphomet_PatternsBonus);
    field("_powerupCapitalist_ExtraBonus", _powerupCapitalist_ExtraBonus);
    field("_powerupAceOfClubs_TicketsSpent", _powerupAceOfClubs_TicketsSpent);
    field("_powerupAceOfSpades_ActivationsCounter", _powerupAceOfSpades_ActivationsCounter);
    field("maxEquippablePowerups", maxEquippablePowerups);
    field("powerupCoinsMultiplier", powerupCoinsMultiplier);
    field("_redButtonActivationsMultiplier", _redButtonActivationsMultiplier);
    // The whole pick history is one string, not a list of names as for the symbols and patterns.
    field("phoneAbilitiesPickHistory_AsString", phoneAbilitiesPickHistory_AsString);
    field("_phone_PickupWithAbilities_OverallCounter", _phone_PickupWithAbilities_OverallCounter);
    field("_phone_bookSpecialCall", _phone_bookSpecialCall);
    field("_phone_SpecialCalls_Counter", _phone_SpecialCalls_Counter);
    field("_phone_EvilCallsPicked_Counter", _phone_EvilCallsPicked_Counter);
    field("_phone_EvilCallsIgnored_Counter", _phone_EvilCallsIgnored_Counter);
    field("_phoneAlreadyTransformed", _phoneAlreadyTransformed);
    field("_phone_pickedUpOnceLastDeadline", _phone_pickedUpOnceLastDeadline);
    field("_phone_abilityAlreadyPickedUp", _phone_abilityAlreadyPickedUp);
    // A single enum value, passed straight to the archive like the charm's modifier, without a
    // text twin.
    field("_phone_lastAbilityCategory", _phone_lastAbilityCategory);
    field("_phone_AbilitiesToPick_String", _phone_AbilitiesToPick_String);
    field("_phoneAbilitiesNumber", _phoneAbilitiesNumber);
    field("_phoneRerollCostIncrease", _phoneRerollCostIncrease);
    field("_phoneRerollCost", _phoneRerollCost);
    field("_phonePickMultiplier", _phonePickMultiplier);
    field("_alreadyBoughtPowerupAtTerminal", _alreadyBoughtPowerupAtTerminal);
    // Kept in the file although no rule reads the working value.
    field("rewardBoxDebtIndex_ByteArray", rewardBoxDebtIndex_ByteArray);
    field("keptPlayingPastWinCondition", keptPlayingPastWinCondition);
    field("rewardBoxWasOpened", rewardBoxWasOpened);
    field("rewardBoxHasPrize", rewardBoxHasPrize);
    field("prizeWasUsed", prizeWasUsed);
    field("stats_ModifiedLemonTriggeredTimes", stats_ModifiedLemonTriggeredTimes);
    field("stats_ModifiedCherryTriggeredTimes", stats_ModifiedCherryTriggeredTimes);
    field("stats_ModifiedDurizoTriggeredTimes", stats_ModifiedDurizoTriggeredTimes);
    field("stats_ModifiedBellTriggeredTimes", stats_ModifiedBellTriggeredTimes);
    field("stats_ModifiedDiamondTriggeredTimes", stats_ModifiedDiamondTriggeredTimes);
    field("stats_ModifiedCoinsTriggeredTimes", stats_ModifiedCoinsTriggeredTimes);
    field("stats_ModifiedSevenTriggeredTimes", stats_ModifiedSevenTriggeredTimes);
    field("stats_ModifiedSymbolTriggeredTimes", stats_ModifiedSymbolTriggeredTimes);
    field("stats_PeppersBought", stats_PeppersBought);
    field("stats_RedButtonEffectiveActivationsCounter", stats_RedButtonEffectiveActivationsCounter);
    field("stats_RedButtonCharm_KeptForDeadlinesCounter", stats_RedButtonCharm_KeptForDeadlinesCounter);
    field("stats_PlayTime_Seconds", stats_PlayTime_Seconds);
    field("stats_DeadlinesCompleted", stats_DeadlinesCompleted);
    // The only one of the statistics that is a big integer, and so the only one stored as bytes.
    field("stats_CoinsEarned_ByteArray", stats_CoinsEarned_ByteArray);
    field("stats_TicketsEarned", stats_TicketsEarned);
    field("stats_CharmsBought", stats_CharmsBought);
}
