// The run's lists of records: one for each symbol, pattern and charm, at the index of its kind.

#include "run/GameplayData.h"

#include <optional>

namespace {

template <class Kind>
bool NamesAKind(Kind kind) {
    // Rejects negative values and the count itself, so a kind that passes can be used as an index
    // into a full list.
    return ToInt(kind) >= 0 && kind < Kind::count;
}

/// What a repair says: the beginnings of its first two warnings, and the whole third.
struct RepairTexts {
    std::string_view wrongSize, notFound, lost;
};

constexpr RepairTexts kSymbolTexts{
    "SymbolsData array has wrong size. Has the game been updated? Resizing array to ",
    "Warning! SymbolData for ",
    "Some Symbols Run-Data might be lost. Ctrl+Tab to close, or just wait a few seconds.",
};
constexpr RepairTexts kPatternTexts{
    "PatternsData array has wrong size. Has the game been updated? Resizing array to ",
    "Warning! PatternData for ",
    "Some Patterns Run-Data might be lost. Ctrl+Tab to close, or just wait a few seconds.",
};
constexpr RepairTexts kPowerupTexts{
    "PowerupsData array has wrong size. Has the game been updated? Resizing array to ",
    "Warning! PowerupData for ",
    "Some Powerups Run-Data might be lost. Ctrl+Tab to close, or just wait a few seconds.",
};

/// Puts records in the order of their kinds, going by their stored names, and makes those that are missing.
template <class Kind, class Entry>
class ListRepair {
public:
    ListRepair(std::string Entry::*name, const RepairTexts& texts) : name_(name), texts_(texts) {}

    // Works through the kinds in order, and slots before the current one are finished. With kinds
    // A, B, C and a list of C, A: A is swapped to the front, giving A, C, empty; B is missing, so
    // C moves to the empty slot and a new B is made; C is then found in place.
    void Apply(std::vector<Entry>& entries) {
        // An empty list is a run that hasn't used it yet, so filling it is normal and brings no
        // warnings.
        const bool firstUse = entries.empty();
        if (!firstUse && entries.size() != kSize)
            Log::Warning("{}{}", texts_.wrongSize, kSize);
        slots_.assign(entries.begin(), entries.end());
        // Slots added here are empty, and they are the room into which Fetch can move records that
        // stand in the wrong place.
        slots_.resize(kSize);

        entries.clear();
        for (Kind kind : EnumRange(Kind::count)) {
            const std::string name = EnumToString(kind);
            const auto slot = slots_.begin() + ToInt(kind);
            if (!Fetch(slot, name)) {
                // Replaces whatever is still in the slot. Fetch has already moved that occupant
                // elsewhere, or has noted that it is lost.
                slot->emplace().Initialize(name);
                if (!firstUse)
                    Log::Warning("{}{} was not found. Created new data.", texts_.notFound, name);
            }
            // The slot is left with a moved-from record. That does no harm, since later searches
            // start behind it.
            entries.push_back(std::move(**slot));
        }
        if (dropped_)
            Log::Warning(texts_.lost);
    }

private:
    using Slots = std::vector<std::optional<Entry>>;
    static constexpr size_t kSize = ToInt(Kind::count);

    /// Brings the record of that name into the slot. Without one, moves the occupant out of the way if there is room.
    bool Fetch(typename Slots::iterator slot, const std::string& name) {
        // Returns whether the slot now holds the named record; on false the caller must create
        // one. Of two records with the same name the first is taken, and the second stays behind
        // until its slot is needed.
        const auto match =
            std::find_if(slot, slots_.end(), [&](auto& entry) { return entry && *entry.*name_ == name; });
        // An already empty slot finds itself here, so nothing is swapped and nothing counts as
        // dropped.
        const auto source = match != slots_.end() ? match : std::find(slot, slots_.end(), std::nullopt);
        if (source == slots_.end())
            dropped_ = true;
        else if (source != slot)
            std::iter_swap(slot, source);
        return match != slots_.end();
    }

    std::string Entry::*name_;
    const RepairTexts& texts_;
    Slots slots_;
    bool dropped_ = false;
};

/// Only loading can disorder a list, and loading repairs it, so a lookup needs to check no more than its size.
template <class Kind, class Entry>
Entry* FindRecord(std::vector<Entry> RunRecord::*list, void (*ensure)(GameplayData&), Kind kind) {
    // Gives null without a run or for a kind outside the list, so callers must check. The pointer
    // leads into the vector and is good only until the list is next rebuilt.
    GameplayData* run = GameplayData::Instance();
    if (!run || !NamesAKind(kind))
        return nullptr;
    if (std::ssize(run->*list) != ToInt(Kind::count))
        ensure(*run);
    return &(run->*list)[ToInt(kind)];
}

} // namespace

// Sets just the name and the spawn chance and leaves the other fields alone, so it relies on being
// called on a fresh record. An unknown name is kept with the default chance and a warning.
void RunRecord::SymbolData::Initialize(const std::string& name) {
    if (name.empty())
        return Log::Error("Trying to initialize a symbol with an empty string. This is not allowed.");
    symbolKindAsString = name;
    const SymbolKind kind = EnumFromName<SymbolKind>(name).value_or(SymbolKind::undefined);
    if (NamesAKind(kind))
        spawnChance = GameplayData::Symbol_Chance_GetBasic(kind);
    else
        Log::Warning("SymbolData.Initialize(): Failed to convert string into enum for Symbol string: '{}'.", name);
}

void RunRecord::PatternData::Initialize(const std::string& name) {
    if (name.empty())
        return Log::Error("Trying to initialize a pattern with an empty or null string. This is not allowed.");
    patternKindAsString = name;
    extraValue = 0;
}

// Doesn't touch the burned-out flag or the use counters; a fresh record has them at their
// defaults.
void RunRecord::PowerupData::Initialize(const std::string& name) {
    if (name.empty())
        return Log::Error("Trying to initialize a powerup with a null or empty string. This is not allowed.");
    powerupIdentifierAsString = name;
    boughtTimes = 0;
    modifier = PowerupModifier::none;
    // The identifier is left to be inferred when it is first asked for.
    const auto identifier = EnumFromName<PowerupIdentifier>(name).value_or(PowerupIdentifier::undefined);
    buttonUsesMax = GameplayData::Powerup_RedButtonMaxUses_Init(identifier);
}

// Looks the name up once and keeps the result, so a name changed afterwards would not be noticed.
// A name that matches no charm stays undefined and is looked up again on each call.
PowerupIdentifier RunRecord::PowerupData::IdentifierGetInferred() const {
    if (_identifier == PowerupIdentifier::undefined)
        _identifier = EnumFromName<PowerupIdentifier>(powerupIdentifierAsString).value_or(PowerupIdentifier::undefined);
    return _identifier;
}

void GameplayData::_EnsureSymbolsArray(GameplayData& run) {
    ListRepair<SymbolKind, SymbolData>(&SymbolData::symbolKindAsString, kSymbolTexts).Apply(run.symbolsData);
}

void GameplayData::_EnsurePatternsArray(GameplayData& run) {
    ListRepair<PatternKind, PatternData>(&PatternData::patternKindAsString, kPatternTexts).Apply(run.patternsData);
}

void GameplayData::_EnsurePowerupDataArray(GameplayData& run) {
    ListRepair<PowerupIdentifier, PowerupData>(&PowerupData::powerupIdentifierAsString, kPowerupTexts)
        .Apply(run.powerupsData);
}

// Entries are not tied to an index by name, so resizing is enough: missing ones are added blank
// and surplus ones are cut from the end.
void GameplayData::_ExtraLuckEnsureArray(GameplayData& run) {
    static_assert(kExtraLuckEntries == 20, "the warning names the size");
    if (!run.extraLuckEntries.empty() && run.extraLuckEntries.size() != kExtraLuckEntries)
        Log::Warning("ExtraLuckEntries array has wrong size. Has the game been updated? Resizing array to 20");
    run.extraLuckEntries.resize(kExtraLuckEntries);
}

RunRecord::SymbolData* GameplayData::_SymbolDataFind(SymbolKind kind) {
    return FindRecord(&R::symbolsData, _EnsureSymbolsArray, kind);
}

RunRecord::PatternData* GameplayData::_PatternDataFind(PatternKind kind) {
    return FindRecord(&R::patternsData, _EnsurePatternsArray, kind);
}

RunRecord::PowerupData* GameplayData::_PowerupDataFind(PowerupIdentifier identifier) {
    return FindRecord(&R::powerupsData, _EnsurePowerupDataArray, identifier);
}

std::span<RunRecord::PowerupData> GameplayData::PowerupDataGetCapsules() {
    // Asking for the first charm also fills or repairs the list, which must happen before its size
    // is read. Without a run the pointer is null and the span empty.
    PowerupData* first = _PowerupDataFind(PowerupIdentifier{0});
    return {first, first ? Instance()->powerupsData.size() : 0};
}

std::span<RunRecord::ExtraLuckEntry> GameplayData::ExtraLuckEntries() {
    GameplayData* run = Instance();
    if (!run)
        return {};
    // Costs nothing once the size is right. The span, like the record pointers, must not be kept
    // across a change of the list.
    _ExtraLuckEnsureArray(*run);
    return run->extraLuckEntries;
}
