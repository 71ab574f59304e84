/*
 * Checks the stored JSON form of a run: its keys and their order, the encoding of large amounts,
 * and what loading does with missing, damaged or misplaced values. Most tests take a tree from
 * Save, alter it, pass it to Load, and then look at the run or save it again and compare the two
 * trees. Bad values of the right JSON kind fall back to defaults, while values of another kind
 * make loading throw. Messages caught by RecordTest show which repairs were reported.
 */
#include "run/RecordTest.h"

#include <nlohmann/json.hpp>

#include <limits>

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Adds the two halves of a round trip. Both work on the run in GameData::inst, so the static
// methods of GameplayData see whatever Load brought in.
class SaveForm : public RecordTest {
protected:
    // Save_Prepare has to come first, because it brings the stored forms, such as the byte arrays
    // and name lists, up to date with the live fields. Parsing into an ordered_json keeps the keys
    // in the order in which they were written.
    Json Save() {
        run.Save_Prepare();
        return Json::parse(RecordToJson(run));
    }

    // Assigning an empty record first means that a key absent from the JSON ends up with its
    // default and not with the value of the previous run. The assignment keeps the same object, so
    // references to it stay valid. Load_Format then turns the stored forms back into live fields.
    // If reading throws, the run is left reset or partly read.
    void Load(const Json& stored) {
        run = {};
        RecordFromJson(stored.dump(), run);
        run.Load_Format();
    }
};

// Names only the members of this one object, in stored order and parted by single spaces. Nested
// objects need a call of their own.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& member : object.items())
        keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
}

/// Gives every number a value that no other has, and flips every flag.
void ChangeEveryScalar(Json& value, int& serial) {
    // The float test must precede the general one, since is_number() is also true for floats. The
    // added 0.5 is exact in binary and would be lost if the value passed through an integer.
    // Strings match no branch and stay as they are. Byte arrays are skipped because serial numbers
    // soon exceed 255 and would no longer be bytes.
    if (value.is_boolean())
        value = !value.get<bool>();
    else if (value.is_number_float())
        value = ++serial + 0.5;
    else if (value.is_number())
        value = ++serial;
    else if (value.is_structured())
        for (auto member : value.items())
            if (!member.key().ends_with("ByteArray"))
                ChangeEveryScalar(member.value(), serial);
}

TEST_F(SaveForm, HasItsKeysInOrder) {
    const Json stored = Save();
    // The comparison covers spelling as well as order. Renaming a key would leave the value in
    // existing saves unread, so the names here must stay exactly as they are.
    EXPECT_EQ(KeysOf(stored),
              "seed equippedPowerups equippedPowerups_Skeleton drawerPowerups storePowerups storeChainIndex_Array "
              "storeChainIndex_PowerupIdentifier storeLastRandomIndex _storeRestockExtraCost_ByteArray "
              "temporaryDiscount temporaryDiscountPerSlot interestRate coins_ByteArray depositedCoins_ByteArray "
              "interestEarned_ByteArray roundEarnedCoins_ByteArray durizoTickets durizoTickets_BonusFor_LittleBet "
              "durizoTickets_BonusFor_BigBet durizoTickets_BonusFor_RoundsLeft "
              "atmDeadline_RewardPickupMemo_MessageShown roundDeadlineTrail roundDeadlineTrail_AtDeadlineBegin "
              "roundsReallyPlayed roundOfDeadline debtIndex_ByteArray debtOutOfRangeMult_ByteArray "
              "skeletonIsCompleted unlockChecksPerformedAtInitialization spinsLeft spinsDoneInARun extraSpins "
              "maxSpins lastBetIsSmall spinsWithoutReward extraLuckEntries powerupLuck activationLuck storeLuck "
              "symbolsAvailable_AsString symbolsData allSymbolsMultiplier_ByteArray patternsAvailable_AsString "
              "patternsData allPatternsMultiplier_ByteArray _666Chance _666ChanceMaxAbsolute powerupsData "
              "_powerupHourglass_DeadlinesLeft _powerupTarotDeck_Reward_ByteArray "
              "_powerupPoopBeetle_SymbolsIncreasetMultByteArray _powerupGrandmasPurse_ExtraInterest "
              "_powerupOneTrickPony_TargetSpinsLeftIndex _powerupPentacleTriggeredTimes "
              "_powerupCalendar_SymbolsIncreaserMultByteArray _powerupRedPepper_ActivationsCounter "
              "_powerupGreenPepper_ActivationsCounter _powerupBlackPepper_ActivationsCounter "
              "_powerupDevilHorn_AdditionalMultiplier _powerupBaphomet_SymbolsBonus _powerupBaphomet_PatternsBonus "
              "_powerupCapitalist_ExtraBonus _powerupAceOfClubs_TicketsSpent "
              "_powerupAceOfSpades_ActivationsCounter maxEquippablePowerups powerupCoinsMultiplier "
              "_redButtonActivationsMultiplier phoneAbilitiesPickHistory_AsString "
              "_phone_PickupWithAbilities_OverallCounter _phone_bookSpecialCall _phone_SpecialCalls_Counter "
              "_phone_EvilCallsPicked_Counter _phone_EvilCallsIgnored_Counter _phoneAlreadyTransformed "
              "_phone_pickedUpOnceLastDeadline _phone_abilityAlreadyPickedUp _phone_lastAbilityCategory "
              "_phone_AbilitiesToPick_String _phoneAbilitiesNumber _phoneRerollCostIncrease _phoneRerollCost "
              "_phonePickMultiplier _alreadyBoughtPowerupAtTerminal rewardBoxDebtIndex_ByteArray "
              "keptPlayingPastWinCondition rewardBoxWasOpened rewardBoxHasPrize prizeWasUsed "
              "stats_ModifiedLemonTriggeredTimes stats_ModifiedCherryTriggeredTimes "
              "stats_ModifiedDurizoTriggeredTimes stats_ModifiedBellTriggeredTimes "
              "stats_ModifiedDiamondTriggeredTimes stats_ModifiedCoinsTriggeredTimes "
              "stats_ModifiedSevenTriggeredTimes stats_ModifiedSymbolTriggeredTimes stats_PeppersBought "
              "stats_RedButtonEffectiveActivationsCounter stats_RedButtonCharm_KeptForDeadlinesCounter "
              "stats_PlayTime_Seconds stats_DeadlinesCompleted stats_CoinsEarned_ByteArray stats_TicketsEarned "
              "stats_CharmsBought");
    // A const tree cannot grow on access, so the indices used from here on also require that many
    // records. There are nine symbol records, for instance, although a new run has only seven
    // symbols available.
    EXPECT_EQ(KeysOf(stored["extraLuckEntries"][19]), "tag luck luckMax spinsLeft spinsLeftMax");
    EXPECT_EQ(KeysOf(stored["symbolsData"][8]),
              "symbolKindAsString extraValue extraValue_ByteArray spawnChance modifierChance01_Golden "
              "modifierChance01_Chain modifierChance01_DurizoTicket");
    EXPECT_EQ(KeysOf(stored["patternsData"][15]), "patternKindAsString extraValue");
    EXPECT_EQ(KeysOf(stored["powerupsData"][93]),
              "powerupIdentifierAsString boughtTimes modifier buttonBurnedOut buttonUsesCounter "
              "buttonUsesCounter_Absolute buttonUsesMax");
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(SaveForm, EveryStoredValueComesBack) {
    Json stored = Save();
    int serial = 0;
    // Serial numbers rise in key order, so each spinsLeftMax ends up above its spinsLeft and the
    // luck entries stay valid.
    ChangeEveryScalar(stored, serial);
    // The fields set by hand from here on accept only a limited range, and a serial number would
    // be replaced by the default on loading. The strings need values of their own because
    // ChangeEveryScalar passes them by.
    stored["maxEquippablePowerups"] = 12;
    stored["_phoneAbilitiesNumber"] = 4;
    stored["_phone_lastAbilityCategory"] = 2;
    for (Json& charm : stored["powerupsData"])
        charm["modifier"] = 3;
    stored["extraLuckEntries"][3]["tag"] = "Pony";
    stored["symbolsAvailable_AsString"] = {"seven", "durizo"};
    stored["patternsAvailable_AsString"] = {"eye", "snakeUpDown"};
    // The repeated name checks that the history keeps duplicates and their order.
    stored["phoneAbilitiesPickHistory_AsString"] = "interestsUp,extraSpace,interestsUp";
    stored["_phone_AbilitiesToPick_String"] = "discount1";

    Load(stored);
    EXPECT_THAT(run.symbolsAvailable, ElementsAre(SymbolKind::seven, SymbolKind::durizo));
    EXPECT_THAT(run.patternsAvailable, ElementsAre(PatternKind::eye, PatternKind::snakeUpDown));

    // The room's charms and store supply these, and there is no room here.
    Json again = Save();
    for (const char* key : {"storeChainIndex_Array", "storeChainIndex_PowerupIdentifier", "storeLastRandomIndex"})
        again[key] = stored[key];
    // An empty patch means equal trees. On failure the patch names each path that differs.
    EXPECT_EQ(Json::diff(stored, again), Json::array());
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(SaveForm, AmountsOfAnySizeAndSignComeBack) {
    using R = RunRecord;
    // One entry for each plain amount that is stored as bytes. The two counts of debts are missing
    // because their range is limited, and they are set separately below.
    constexpr BigInt R::*amounts[] = {&R::_storeRestockExtraCost,
                                      &R::coins,
                                      &R::depositedCoins,
                                      &R::interestEarned,
                                      &R::roundEarnedCoins,
                                      &R::debtOutOfRangeMult,
                                      &R::allSymbolsMultiplier,
                                      &R::allPatternsMultiplier,
                                      &R::_powerupTarotDeck_Reward,
                                      &R::_powerupPoopBeetle_SymbolsIncreaserMult,
                                      &R::_powerupCalendar_SymbolsIncreaserMult,
                                      &R::stats_CoinsEarned};
    // Two hundred digits fit no built-in integer, so any detour through one would show.
    BigInt next = *BigInt::Parse(std::string(200, '7'));
    // Each step flips the sign and raises the magnitude by one, as 77 would become -78 and then
    // 79. No two fields share a value, so a mix-up between them cannot pass unnoticed.
    for (BigInt R::*amount : amounts)
        run.*amount = next = -next - next.Sign();
    GameplayData::Symbol_CoinsValueExtra_Set(SymbolKind::bell, next.Abs());
    GameplayData::Symbol_CoinsValueExtra_Set(SymbolKind::seven, -2);
    // Counts of debts rise by one a debt.
    run.debtIndex = std::numeric_limits<int>::max();
    run.rewardBoxDebtIndex = -1;

    // Load resets the run, so the expected values must be copied beforehand.
    const GameplayData before = run;
    Load(Save());
    for (BigInt R::*amount : amounts)
        EXPECT_EQ(run.*amount, before.*amount);
    EXPECT_EQ(run.debtIndex, before.debtIndex);
    EXPECT_EQ(run.rewardBoxDebtIndex, before.rewardBoxDebtIndex);
    EXPECT_EQ(GameplayData::Symbol_CoinsValueExtra_Get(SymbolKind::bell), next.Abs());
    EXPECT_EQ(GameplayData::Symbol_CoinsValueExtra_Get(SymbolKind::seven), -2);
}

// The largest int still loads, as the test above shows, and one more is refused.
TEST_F(SaveForm, ACountOfDebtsBeyondAnyRunMakesTheRunUnreadable) {
    for (BigInt RunRecord::*count : {&RunRecord::debtIndex, &RunRecord::rewardBoxDebtIndex}) {
        // Both counts are set anew on each pass, because the previous pass left the run reset or
        // partly read. Only the count under test is then out of range.
        run.debtIndex = 0;
        run.rewardBoxDebtIndex = -1;
        run.*count = BigInt(std::numeric_limits<int>::max()) + 1;
        EXPECT_THROW(Load(Save()), JsonError);
    }
}

TEST_F(SaveForm, AmountsAreLittleEndianTwosComplement) {
    run.coins = 1000;
    run.depositedCoins = 128;
    const Json stored = Save();
    // 232 + 3 * 256 = 1000, with the low byte first.
    EXPECT_EQ(stored["coins_ByteArray"].dump(), "[232,3]");
    // The top bit of the last byte is the sign. A lone 128 would read as -128, so a zero byte
    // follows it. For the same reason a lone 255 stands for -1.
    EXPECT_EQ(stored["depositedCoins_ByteArray"].dump(), "[128,0]");
    EXPECT_EQ(stored["interestEarned_ByteArray"].dump(), "[0]");
    EXPECT_EQ(stored["rewardBoxDebtIndex_ByteArray"].dump(), "[255]");
}

TEST_F(SaveForm, ThePurseKeepsItsInterestAndAnOlderFileGivesFifteen) {
    GameplayData::Powerup_GrandmasPurse_ExtraInterestSet(6);
    Json stored = Save();
    Load(stored);
    EXPECT_EQ(GameplayData::Powerup_GrandmasPurse_ExtraInterestGet(), 6);

    // The run still holds 6 at this point, so getting 15 also shows that Load does not keep the
    // old value.
    stored.erase("_powerupGrandmasPurse_ExtraInterest");
    Load(stored);
    EXPECT_EQ(GameplayData::Powerup_GrandmasPurse_ExtraInterestGet(), 15);
}

TEST_F(SaveForm, TheUnpreparedRecordOfADeathReadsAsANewRun) {
    // This goes around Save, so Save_Prepare does not run and the stored forms are not filled from
    // the live fields. Loading then supplies the defaults. The total of coins earned becomes 0,
    // although a newly made run reports 13.
    Load(Json::parse(RecordToJson(run)));
    EXPECT_EQ(run.coins, 13);
    EXPECT_EQ(run.depositedCoins, 30);
    EXPECT_EQ(run.debtOutOfRangeMult, 7);
    EXPECT_EQ(run.allSymbolsMultiplier, 1);
    EXPECT_EQ(run.stats_CoinsEarned, 0);
    EXPECT_EQ(run.symbolsAvailable.size(), 7);
    EXPECT_EQ(run.patternsAvailable.size(), 11);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(SaveForm, DamagedValuesTakeTheirDefaultsAndValuesOfAnotherKindMakeTheRunUnreadable) {
    // Each value has a JSON kind that its field can take but a content it cannot use: a wrong
    // length, a byte above 255, a number just past the range or far outside it, or unknown names.
    // The names "six" and "nine" belong to symbols, yet they do not count as available ones. A
    // list left with no usable name goes back to its default.
    const std::pair<const char*, const char*> damages[] = {
        {"/temporaryDiscountPerSlot", "[5]"},
        {"/coins_ByteArray", "[13, 900]"},
        {"/maxEquippablePowerups", "16"},
        {"/_phoneAbilitiesNumber", "5"},
        {"/_phone_lastAbilityCategory", "3"},
        {"/_phone_lastAbilityCategory", "77"},
        {"/powerupsData/13/modifier", "4"},
        {"/powerupsData/13/modifier", "-9"},
        {"/symbolsAvailable_AsString", R"(["six", "nine", "plum", "count", "40"])"},
        {"/patternsAvailable_AsString", R"(["undefined"])"},
        {"/extraLuckEntries", "[]"},
        {"/extraLuckEntries/0", R"({"tag": "x", "luck": 1, "luckMax": 1, "spinsLeft": 5, "spinsLeftMax": 0})"},
        {"/phoneAbilitiesPickHistory_AsString", "\"count,undefined,200,flying\""},
        {"/equippedPowerups", "[]"},
    };
    const Json sound = Save();
    for (const auto& [path, value] : damages) {
        // A copy for each case keeps the damages apart. The sound tree comes from a new run, so
        // equality with it means that the damaged value took its default.
        Json damaged = sound;
        damaged[Json::json_pointer(path)] = Json::parse(value);
        Load(damaged);
        EXPECT_EQ(Json::diff(sound, Save()), Json::array()) << path << " = " << value;
    }
    // Here the JSON kind itself is wrong. For temporaryDiscountPerSlot an array of the wrong
    // length is replaced above, while a string throws.
    const std::pair<const char*, const char*> otherKinds[] = {
        {"/temporaryDiscountPerSlot", "\"none\""},
        {"/coins_ByteArray", "99"},
        {"/maxSpins", "\"seven\""},
        {"/powerupsData/13", "null"},
        {"/symbolsData", "{}"},
    };
    for (const auto& [path, value] : otherKinds) {
        Json damaged = sound;
        damaged[Json::json_pointer(path)] = Json::parse(value);
        EXPECT_THROW(Load(damaged), JsonError) << path << " = " << value;
    }
}

TEST_F(SaveForm, RecordsFindTheirKindsByName) {
    GameplayData::Symbol_Chance_Set(SymbolKind::lemon, 9);
    GameplayData::Symbol_Chance_Set(SymbolKind::bell, 8);
    GameplayData::Symbol_Chance_Set(SymbolKind::seven, 7);
    Json stored = Save();
    Json& symbols = stored["symbolsData"];

    // Loading goes by symbolKindAsString and not by position, so swapped records still reach their
    // own kinds, and without a message.
    std::swap(symbols[0], symbols[1]);
    Load(stored);
    EXPECT_EQ(run.symbolsData[0].spawnChance, 9);
    EXPECT_THAT(logged, IsEmpty());

    // The tree still holds the swap from before and now lacks bell. Bell falls back to its default
    // of 1, while seven keeps its 7 although its record has moved up a place.
    symbols.erase(3);
    Load(stored);
    EXPECT_EQ(run.symbolsData[3].spawnChance, 1);
    EXPECT_EQ(run.symbolsData[6].spawnChance, 7);
    // Emptying the log here lets the last check see only the messages of the last load.
    EXPECT_THAT(std::exchange(logged, {}), ElementsAre(HasSubstr("wrong size"), HasSubstr("for bell was not found")));

    // This replaces the tree that symbols refers into, so the records are reached through stored
    // from here on.
    stored = Save();
    stored["symbolsData"][6]["symbolKindAsString"] = "plum";
    Load(stored);
    EXPECT_EQ(run.symbolsData[6].spawnChance, 0.5f);
    // The number of records is right this time, so no size is reported. One message tells of the
    // kind without a record, the other of data that no kind claimed.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("for seven was not found"), HasSubstr("might be lost")));
}

} // namespace
