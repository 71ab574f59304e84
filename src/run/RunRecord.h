/*
 * Defines the data of a run as plain members whose initializers are the starting state, together
 * with the record types for luck, symbols, patterns and charms. The record lists begin empty and
 * are filled by GameplayData's lookups, which find a record by the index of its kind. In the file
 * a record is known by its name instead, so the lists can be put in order again after loading.
 * Values that the archive isn't given directly have a stored twin next to them, and the two agree
 * only around saving and loading.
 */
#pragma once

#include "charms/PowerupIdentifier.h"
#include "engine/core/Record.h"
#include "framework/Prelude.h"
#include "phone/AbilityIdentifier.h"
#include "slot/PatternKind.h"
#include "slot/SymbolKind.h"

#include <string>
#include <vector>

/// The values of one run; a new record is a new run. The rules over them are GameplayData's.
///
/// A `_ByteArray`, `_AsString` or `_String` field is the stored twin of the working field before it. Twins and the four
/// lists of charm names are current only between Save_Prepare and Load_Format.
struct RunRecord {
    using Bytes = std::vector<uint8_t>;
    using Names = std::vector<std::string>;

    // The size of the list of equipped charms, not the number a player may equip; that is
    // maxEquippablePowerups, which starts at 7.
    static constexpr int kCharmSlots = 15;
    // CanGetSkeletonKey asks for this many equipped skeleton charms, so the number is a rule of
    // the game as well as a list size.
    static constexpr int kSkeletonSlots = 5;
    static constexpr int kDrawers = 4;
    static constexpr int kStoreSlots = 4;
    // A warning text in the repair code spells out this number, and a static assertion there fails
    // if it is changed alone.
    static constexpr int kExtraLuckEntries = 20;

    static constexpr int kStartingCoins = 13;
    static constexpr int kStartingDeposit = 30;
    static constexpr int kRoundsPerDeadline = 3;
    static constexpr int kStartingCharmCapacity = 7;
    static constexpr int kHourglassDeadlines = 3;
    static constexpr int kPurseInterest = 15;
    static constexpr int kUsualPhoneOffers = 3;
    static constexpr int kMostPhoneOffers = 4;

    /// A luck bonus that fades over some spins. An entry without a tag is free.
    struct ExtraLuckEntry {
        std::string tag;
        float luck = 0;
        float luckMax = 0;
        int spinsLeft = 0;
        int spinsLeftMax = 0;

        void Fields(Archive& field);
    };

    struct SymbolData {
        // Says which symbol this is once the record is in a file; in memory its index in
        // symbolsData says the same.
        std::string symbolKindAsString;
        BigInt extraValue;
        Bytes extraValue_ByteArray;
        // Initialize replaces this with the symbol's basic chance. It stays at 1 only if the name
        // is not recognized.
        float spawnChance = 1;
        float modifierChance01_Golden = 0;
        float modifierChance01_Chain = 0;
        float modifierChance01_DurizoTicket = 0;

        void Initialize(const std::string& name);
        void Fields(Archive& field);
    };

    struct PatternData {
        // Must match the enum's name exactly, since the repair compares it with that text.
        std::string patternKindAsString;
        double extraValue = 0;

        void Initialize(const std::string& name);
        void Fields(Archive& field);
    };

    struct PowerupData {
        std::string powerupIdentifierAsString;
        int boughtTimes = 0;
        PowerupModifier modifier = PowerupModifier::none;
        bool buttonBurnedOut = false;
        int buttonUsesCounter = 0;
        int buttonUsesCounter_Absolute = 0;
        // Set by Initialize from the charm's own limit; zero is only the value before that.
        int buttonUsesMax = 0;

        void Initialize(const std::string& name);
        /// The charm that the stored name stands for, or `undefined`.
        PowerupIdentifier IdentifierGetInferred() const;
        void Fields(Archive& field);

    private:
        // Mutable so that the const getter can fill it on first use. Undefined means not looked up
        // yet or not found. It isn't stored.
        mutable PowerupIdentifier _identifier = PowerupIdentifier::undefined;
    };

    /// The stored members, in the order of the file.
    void Fields(Archive& field);

    int seed = 0;

    // One entry for each slot, so an unused slot holds the text "undefined" and the list doesn't
    // shrink.
    Names equippedPowerups = Names(kCharmSlots, "undefined");
    Names equippedPowerups_Skeleton = Names(kSkeletonSlots, "undefined");
    Names drawerPowerups = Names(kDrawers, "undefined");
    // Starts with empty strings, unlike the three lists above.
    Names storePowerups = Names(kStoreSlots);

    int storeChainIndex_Array = 0;
    int storeChainIndex_PowerupIdentifier = 0;
    int storeLastRandomIndex = 0;
    BigInt _storeRestockExtraCost;
    Bytes _storeRestockExtraCost_ByteArray;
    int64_t temporaryDiscount = 0;
    // The parentheses matter: they make four zeros, whereas braces would make a single element
    // with the value 4.
    std::vector<int64_t> temporaryDiscountPerSlot = std::vector<int64_t>(kStoreSlots);

    float interestRate = 7; ///< In percent.
    BigInt coins = kStartingCoins;
    Bytes coins_ByteArray;
    // Counts toward the debt: the death check subtracts the deposit from what is owed before
    // comparing it with coins and interest.
    BigInt depositedCoins = kStartingDeposit;
    Bytes depositedCoins_ByteArray;
    BigInt interestEarned; ///< Interest and deadline bonuses waiting at the ATM.
    Bytes interestEarned_ByteArray;
    BigInt roundEarnedCoins;
    Bytes roundEarnedCoins_ByteArray;
    int64_t durizoTickets = 2;
    int64_t durizoTickets_BonusFor_LittleBet = 2;
    int64_t durizoTickets_BonusFor_BigBet = 1;
    int64_t durizoTickets_BonusFor_RoundsLeft = 4;
    bool atmDeadline_RewardPickupMemo_MessageShown = false;

    int roundDeadlineTrail = 0; ///< Rounds started, and rounds skipped by paying early.
    int roundDeadlineTrail_AtDeadlineBegin = 0;
    int roundsReallyPlayed = 0;
    // A new run has its trail at 0 and this at 3, so the first debt is three rounds away.
    int roundOfDeadline = kRoundsPerDeadline; ///< The trail's value at which the debt falls due.
    BigInt debtIndex;
    Bytes debtIndex_ByteArray;
    BigInt debtOutOfRangeMult = 7;
    Bytes debtOutOfRangeMult_ByteArray;
    bool skeletonIsCompleted = false;
    bool unlockChecksPerformedAtInitialization = false;

    int spinsLeft = 0;
    int spinsDoneInARun = 0;
    int extraSpins = 0;
    int maxSpins = 7;
    bool lastBetIsSmall = false;
    int spinsWithoutReward = 0;

    std::vector<ExtraLuckEntry> extraLuckEntries; ///< Filled on first use, like the three other lists of records.
    float powerupLuck = 1;
    float activationLuck = 1;
    float storeLuck = 1;

    // The symbols in play, which may be fewer than the kinds that exist; symbolsData has a record
    // for every kind, available or not.
    std::vector<SymbolKind> symbolsAvailable{SymbolKind::lemon, SymbolKind::cherry,  SymbolKind::durizo,
                                             SymbolKind::bell,  SymbolKind::diamond, SymbolKind::coins,
                                             SymbolKind::seven};
    Names symbolsAvailable_AsString;
    std::vector<SymbolData> symbolsData;
    BigInt allSymbolsMultiplier = 1;
    Bytes allSymbolsMultiplier_ByteArray;

    // As with the symbols, a list of what is in play, not an index into patternsData.
    std::vector<PatternKind> patternsAvailable{
        PatternKind::jackpot,   PatternKind::horizontal3,     PatternKind::horizontal4, PatternKind::horizontal5,
        PatternKind::vertical3, PatternKind::diagonal3,       PatternKind::triangle,    PatternKind::triangleInverted,
        PatternKind::pyramid,   PatternKind::pyramidInverted, PatternKind::eye};
    Names patternsAvailable_AsString;
    std::vector<PatternData> patternsData;
    BigInt allPatternsMultiplier = 1;
    Bytes allPatternsMultiplier_ByteArray;

    float _666Chance = 0.015f;
    float _666ChanceMaxAbsolute = 0.3f;

    std::vector<PowerupData> powerupsData;
    int _powerupHourglass_DeadlinesLeft = kHourglassDeadlines;
    BigInt _powerupTarotDeck_Reward;
    Bytes _powerupTarotDeck_Reward_ByteArray;
    // Its twin on the next line is spelled differently, so a search for this name will not find
    // it.
    BigInt _powerupPoopBeetle_SymbolsIncreaserMult;
    Bytes _powerupPoopBeetle_SymbolsIncreasetMultByteArray;
    int _powerupGrandmasPurse_ExtraInterest = kPurseInterest;
    // Starts at -1, which no number of remaining spins can equal.
    int _powerupOneTrickPony_TargetSpinsLeftIndex = -1;
    int _powerupPentacleTriggeredTimes = 0;
    BigInt _powerupCalendar_SymbolsIncreaserMult;
    Bytes _powerupCalendar_SymbolsIncreaserMultByteArray;
    int _powerupRedPepper_ActivationsCounter = 0;
    int _powerupGreenPepper_ActivationsCounter = 0;
    int _powerupBlackPepper_ActivationsCounter = 0;
    int64_t _powerupDevilHorn_AdditionalMultiplier = 0;
    int _powerupBaphomet_SymbolsBonus = 0;
    int _powerupBaphomet_PatternsBonus = 0;
    float _powerupCapitalist_ExtraBonus = 0;
    int64_t _powerupAceOfClubs_TicketsSpent = 0;
    int64_t _powerupAceOfSpades_ActivationsCounter = 0;
    // Capacities of 8, 9 and 10 unlock charms, so the starting value by itself unlocks none.
    int maxEquippablePowerups = kStartingCharmCapacity;
    float powerupCoinsMultiplier = 1;
    int _redButtonActivationsMultiplier = 1;

    // Saved as one string, not as a list of names.
    std::vector<AbilityIdentifier> phoneAbilitiesPickHistory;
    std::string phoneAbilitiesPickHistory_AsString;
    int _phone_PickupWithAbilities_OverallCounter = 0;
    bool _phone_bookSpecialCall = false;
    // Read together with the two below. Four special calls with no evil one picked make
    // NineNineNine_IsTime true, and one evil call picked sets the ignored counter back to zero.
    int _phone_SpecialCalls_Counter = 0;
    int _phone_EvilCallsPicked_Counter = 0;
    int _phone_EvilCallsIgnored_Counter = 0;
    bool _phoneAlreadyTransformed = false;
    bool _phone_pickedUpOnceLastDeadline = false;
    bool _phone_abilityAlreadyPickedUp = true; ///< True while no call is pending.
    AbilityCategory _phone_lastAbilityCategory = AbilityCategory::undefined;
    std::vector<AbilityIdentifier> _phone_AbilitiesToPick;
    std::string _phone_AbilitiesToPick_String;
    int _phoneAbilitiesNumber = kUsualPhoneOffers;
    int64_t _phoneRerollCostIncrease = 1;
    // PhoneRerollCostReset keeps to the same lower limit of 1, so a reset never makes a reroll
    // free.
    int64_t _phoneRerollCost = 1;
    int _phonePickMultiplier = 1;

    bool _alreadyBoughtPowerupAtTerminal = false;
    BigInt rewardBoxDebtIndex = -1; ///< Stored, but read by no rule.
    Bytes rewardBoxDebtIndex_ByteArray;
    bool keptPlayingPastWinCondition = false;
    bool rewardBoxWasOpened = false;
    // A new run has the box closed with the prize inside. IsInVictoryDeathCondition needs both
    // flags turned round.
    bool rewardBoxHasPrize = true;
    bool prizeWasUsed = false;

    int64_t stats_ModifiedLemonTriggeredTimes = 0;
    int64_t stats_ModifiedCherryTriggeredTimes = 0;
    int64_t stats_ModifiedDurizoTriggeredTimes = 0;
    int64_t stats_ModifiedBellTriggeredTimes = 0;
    int64_t stats_ModifiedDiamondTriggeredTimes = 0;
    int64_t stats_ModifiedCoinsTriggeredTimes = 0;
    int64_t stats_ModifiedSevenTriggeredTimes = 0;
    int64_t stats_ModifiedSymbolTriggeredTimes = 0;
    int64_t stats_PeppersBought = 0;
    int stats_RedButtonEffectiveActivationsCounter = 0;
    int stats_RedButtonCharm_KeptForDeadlinesCounter = 0;
    int64_t stats_PlayTime_Seconds = 0;
    int64_t stats_DeadlinesCompleted = 0;
    // The starting coins count as earned, so this shares its constant with coins.
    BigInt stats_CoinsEarned = kStartingCoins;
    Bytes stats_CoinsEarned_ByteArray;
    // Likewise includes the tickets a run starts with. The 2 is written out here and at
    // durizoTickets, so change both together.
    int64_t stats_TicketsEarned = 2;
    int64_t stats_CharmsBought = 0;
};
