// Between the run's working fields and what the game file can hold.

#include "charms/PowerupScript.h"
#include "charms/StoreCapsuleScript.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"
#include "run/GameplayData.h"

#include <limits>

namespace {

// Ties a BigInt the run works with to the byte array the game file keeps for it, and to the value
// it takes when those bytes are empty. `Save_Prepare` walks the table one way and `Load_Format`
// the other.
struct StoredAmount {
    BigInt RunRecord::*value;
    RunRecord::Bytes RunRecord::*bytes;
    int whenAbsent;
    /// Of a count of debts, which rises by one a debt, the stored field's name: no run takes it beyond what an int
    /// holds, and the rules that grow with it would hold a frame for seconds with a larger one.
    const char* countOfDebts = nullptr;
};

using Run = RunRecord;

// The defaults differ by field: with empty bytes `allSymbolsMultiplier` becomes 1 and
// `rewardBoxDebtIndex` -1.
constexpr StoredAmount kAmounts[] = {
    {&Run::_storeRestockExtraCost, &Run::_storeRestockExtraCost_ByteArray, 0},
    {&Run::coins, &Run::coins_ByteArray, Run::kStartingCoins},
    {&Run::depositedCoins, &Run::depositedCoins_ByteArray, Run::kStartingDeposit},
    {&Run::interestEarned, &Run::interestEarned_ByteArray, 0},
    {&Run::roundEarnedCoins, &Run::roundEarnedCoins_ByteArray, 0},
    {&Run::debtIndex, &Run::debtIndex_ByteArray, 0, "debtIndex_ByteArray"},
    {&Run::debtOutOfRangeMult, &Run::debtOutOfRangeMult_ByteArray, 7},
    {&Run::allSymbolsMultiplier, &Run::allSymbolsMultiplier_ByteArray, 1},
    {&Run::allPatternsMultiplier, &Run::allPatternsMultiplier_ByteArray, 1},
    {&Run::_powerupTarotDeck_Reward, &Run::_powerupTarotDeck_Reward_ByteArray, 0},
    {&Run::_powerupPoopBeetle_SymbolsIncreaserMult, &Run::_powerupPoopBeetle_SymbolsIncreasetMultByteArray, 0},
    {&Run::_powerupCalendar_SymbolsIncreaserMult, &Run::_powerupCalendar_SymbolsIncreaserMultByteArray, 0},
    {&Run::rewardBoxDebtIndex, &Run::rewardBoxDebtIndex_ByteArray, -1, "rewardBoxDebtIndex_ByteArray"},
    {&Run::stats_CoinsEarned, &Run::stats_CoinsEarned_ByteArray, 0},
};

// The length of `names` decides how many slots are written, so a shorter list of charms is filled
// up with `undefined` and a longer one is cut.
template <class Charms>
void StoreCharmNames(Run::Names& names, const Charms& charms) {
    for (size_t i = 0; i < names.size(); ++i) {
        const PowerupScript* charm = i < std::size(charms) ? charms[i].Get() : nullptr;
        names[i] = EnumToString(charm ? charm->identifier : PowerupIdentifier::undefined);
    }
}

/// The lists are sorted in place during play, and a mere change of order is not stored.
template <class Kind>
void StoreKindNames(Run::Names& names, const std::vector<Kind>& kinds) {
    // `LoadKinds` empties the names when it refuses them, so the next save meets 0 names against a
    // filled list and writes them anew.
    if (names.size() == kinds.size())
        return;
    names.clear();
    for (Kind kind : kinds)
        names.push_back(EnumToString(kind));
}

// Keeps the kinds numbered 0 to `count` - 1; `count` itself is a number of kinds and goes too.
template <class Kind>
void EraseStrangers(std::vector<Kind>& kinds) {
    std::erase_if(kinds, [](Kind kind) { return ToInt(kind) < 0 || kind >= Kind::count; });
}

/// The default list stays unless a stored name is of a kind below `firstUnusable`.
template <class Kind>
void LoadKinds(std::vector<Kind>& kinds, Run::Names& names, Kind firstUnusable) {
    std::vector<Kind> stored;
    for (const std::string& name : names)
        stored.push_back(PlatformDataMaster::EnumEntryFromString(name, Kind::undefined));
    EraseStrangers(stored);
    // One usable kind is enough to take the whole stored list. An empty list has none, so it
    // leaves the defaults in place too.
    if (std::ranges::any_of(stored, [=](Kind kind) { return kind < firstUnusable; }))
        kinds = std::move(stored);
    else
        names.clear();
}

std::vector<AbilityIdentifier> LoadAbilities(const std::string& names) {
    auto abilities = PlatformDataMaster::EnumListFromString<AbilityIdentifier>(names, ',');
    EraseStrangers(abilities);
    return abilities;
}

// Surplus names at the end are dropped and missing ones are added as empty strings, while the
// names that fit keep their slots.
void RepairCharmNames(Run& run) {
    const auto resize = [](Run::Names& names, size_t size, std::string_view warning) {
        if (names.size() != size)
            Log::Warning(warning);
        names.resize(size);
    };
    resize(run.equippedPowerups, Run::kCharmSlots,
           "GameplayData.Load_Format() - equippedPowerups array size is not correct! Has the game been updated?");
    resize(
        run.equippedPowerups_Skeleton, Run::kSkeletonSlots,
        "GameplayData.Load_Format() - equippedPowerups_Skeleton array size is not correct! Has the game been updated?");
    resize(run.drawerPowerups, Run::kDrawers,
           "GameplayData.Load_Format() - drawerPowerups array size is not correct! Has the game been updated?");
}

void RepairStoreNames(Run& run) {
    if (run.storePowerups.size() != Run::kStoreSlots)
        Log::Error("GameplayData.Load_Format() - storePowerups array size is not correct!");
    run.storePowerups.resize(Run::kStoreSlots);
}

/// A value that would index outside a table, or divide by zero, goes back to its default.
void RepairValues(Run& run) {
    // An outlying value goes to the standard, not to the nearer limit: a `maxEquippablePowerups`
    // of 0 becomes `kStartingCharmCapacity`, not 1. The limits themselves are allowed.
    const auto resetOutside = [](int& value, int least, int most, int standard) {
        if (value < least || value > most)
            value = standard;
    };
    resetOutside(run.maxEquippablePowerups, 1, Run::kCharmSlots, Run::kStartingCharmCapacity);
    resetOutside(run._phoneAbilitiesNumber, 1, Run::kMostPhoneOffers, Run::kUsualPhoneOffers);
    resetOutside(run.storeLastRandomIndex, 0, ToInt(PowerupIdentifier::count), 0);

    // Discounts of the wrong number are all set to 0, as against the store's names, which are
    // trimmed or padded and otherwise kept.
    if (run.temporaryDiscountPerSlot.size() != Run::kStoreSlots)
        run.temporaryDiscountPerSlot.assign(Run::kStoreSlots, 0);
    if (run._phone_lastAbilityCategory == AbilityCategory::count)
        run._phone_lastAbilityCategory = AbilityCategory::undefined;
    for (Run::PowerupData& charm : run.powerupsData)
        if (charm.modifier == PowerupModifier::count)
            charm.modifier = PowerupModifier::none;
    for (Run::ExtraLuckEntry& entry : run.extraLuckEntries)
        if (entry.spinsLeftMax <= 0)
            entry = {};
}

} // namespace

// The pointer leads into the object `GameData::inst` refers to, so it is good only as long as that
// object lives. Null means there is no game data.
GameplayData* GameplayData::Instance() {
    return GameData::inst ? &GameData::inst->gameplayData : nullptr;
}

// Empty bytes mean that nothing was stored, which is not the same as a stored zero: an empty
// `coins_ByteArray` gives `kStartingCoins`.
BigInt GameplayData::BigIntegerFromByteArray(const Bytes& byteArray, const BigInt& defaultValue) {
    return byteArray.empty() ? defaultValue : BigInt::FromByteArray(byteArray);
}

void GameplayData::EnsureLists() {
    _EnsurePowerupDataArray(*this);
    _EnsureSymbolsArray(*this);
    _EnsurePatternsArray(*this);
    _ExtraLuckEnsureArray(*this);
}

// Gathers state that lives outside this object, in the static lists of the charm and store
// classes, then turns the working values into their stored forms. Those are stale until this has
// run, so it must come before the run is written to a file.
void GameplayData::Save_Prepare() {
    StoreCharmNames(equippedPowerups, PowerupScript::list_EquippedNormal);
    StoreCharmNames(equippedPowerups_Skeleton, PowerupScript::list_EquippedSkeleton);
    StoreCharmNames(drawerPowerups, PowerupScript::array_InDrawer);
    StoreCharmNames(storePowerups, StoreCapsuleScript::storePowerups);
    storeChainIndex_Array = StoreCapsuleScript::chainIndex_Array;
    storeChainIndex_PowerupIdentifier = StoreCapsuleScript::chainIndex_PowerupIdentifier;
    storeLastRandomIndex = StoreCapsuleScript::_lastRandomIndex;

    EnsureLists();
    for (const StoredAmount& amount : kAmounts)
        this->*amount.bytes = (this->*amount.value).ToByteArray();
    for (SymbolData& symbol : symbolsData)
        symbol.extraValue_ByteArray = symbol.extraValue.ToByteArray();

    StoreKindNames(symbolsAvailable_AsString, symbolsAvailable);
    StoreKindNames(patternsAvailable_AsString, patternsAvailable);
    phoneAbilitiesPickHistory_AsString = PlatformDataMaster::EnumListToString(phoneAbilitiesPickHistory, ',');
    _phone_AbilitiesToPick_String = PlatformDataMaster::EnumListToString(_phone_AbilitiesToPick, ',');
}

// Works on fields already read from a file. Lengths and ranges are repaired first, then byte
// arrays and names become working values. The charm and store names stay names here; no charm
// object is touched.
void GameplayData::Load_Format() {
    RepairCharmNames(*this);
    _EnsurePowerupDataArray(*this);
    RepairStoreNames(*this);
    EnsureLists();
    RepairValues(*this);

    for (const StoredAmount& amount : kAmounts) {
        this->*amount.value = BigIntegerFromByteArray(this->*amount.bytes, amount.whenAbsent);
        // 2,147,483,647 passes and one more throws. The exception leaves the later rows, the
        // symbols and the lists unconverted, so a run that failed here must not be played.
        if (amount.countOfDebts && this->*amount.value > std::numeric_limits<int>::max())
            throw JsonError(fmt::format("gameplayData.{} holds a count of debts beyond any run", amount.countOfDebts));
    }
    for (SymbolData& symbol : symbolsData)
        symbol.extraValue = BigIntegerFromByteArray(symbol.extraValue_ByteArray, 0);

    LoadKinds(symbolsAvailable, symbolsAvailable_AsString, SymbolKind::six);
    // Whatever survives `EraseStrangers` is below `count`, so a stored pattern list is refused
    // only when nothing is left of it. For symbols the bar is `six`, so a list of nothing but
    // `six` is refused as well.
    LoadKinds(patternsAvailable, patternsAvailable_AsString, PatternKind::count);
    phoneAbilitiesPickHistory = LoadAbilities(phoneAbilitiesPickHistory_AsString);
    _phone_AbilitiesToPick = LoadAbilities(_phone_AbilitiesToPick_String);
}
