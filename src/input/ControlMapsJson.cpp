/*
 * Turns the in-use bindings into JSON text and back, by way of plain record types. Saving builds a
 * StoredMap from each live map; loading fills the same records, checks them and builds new maps.
 * Each Fields method names the members for both directions, so one list defines the stored format.
 * Loading checks the whole text before it replaces a collection, so a rejected text leaves the
 * bindings as they were. Saving and loading both need systemReady.
 */
#include "engine/core/Record.h"
#include "input/Controls.h"

namespace Brivo {
namespace {

constexpr int kSlots = InputActionMap::MAX_INPUTS_PER_MAP_INPUT_KIND;
constexpr int kEmptySlot = -1;
/// Fails every check, so that a member that is missing or of the wrong type cannot pass for a binding.
constexpr int kUnread = -1;

/// The elements of one kind as they are stored: always four numbers, and how many of them count.
template <class Element>
struct StoredElements {
    std::vector<int> slots;
    int count = kUnread;

    static StoredElements From(const std::vector<Element>& elements) {
        // Starts from four empty slots and overwrites the front, so there must be at most four
        // elements: 5 and 9 become {5, 9, -1, -1} with count 2.
        StoredElements stored{std::vector(kSlots, kEmptySlot), static_cast<int>(elements.size())};
        std::ranges::transform(elements, stored.slots.begin(), ToInt<Element>);
        return stored;
    }

    bool IsSound() const {
        // A negative slot passes as empty; anything else must name a real element.
        const auto fits = [](int slot) { return slot < 0 || IsMember(static_cast<Element>(slot)); };
        // The bounds on count matter to AddTo, where first(count) may not reach past the slots.
        return slots.size() == kSlots && count >= 0 && count <= kSlots && std::ranges::all_of(slots, fits);
    }

    void AddTo(InputActionMap& map, bool (InputActionMap::*add)(Element)) const {
        // Gaps are skipped and slots after count are ignored: {7, -1, 3, 8} with count 3 adds 7
        // and 3.
        for (const int slot : std::span(slots).first(count)) {
            if (slot >= 0)
                (map.*add)(static_cast<Element>(slot));
        }
    }
};

struct StoredMap {
    int myPlayerIndex = kUnread;
    bool updateIfNotPlaying = false;
    bool _mapCanBeRemapped = true;
    int myGameAction = kUnread;
    int myGameActionRange = kUnread;
    float inputValue = 0;
    float inputValuePrevious = 0;
    StoredElements<KeyboardElement> keyboard{};
    StoredElements<MouseElement> mouse{};
    StoredElements<JoystickElement> joystick{};

    void Fields(Archive& field) {
        // The quoted names are the stored format. Renaming one means that texts saved earlier no
        // longer fill that member.
        field("myPlayerIndex", myPlayerIndex);
        field("updateIfNotPlaying", updateIfNotPlaying);
        field("_mapCanBeRemapped", _mapCanBeRemapped);
        field("myGameAction", myGameAction);
        field("myGameActionRange", myGameActionRange);
        field("inputValue", inputValue);
        field("inputValuePrevious", inputValuePrevious);
        field("keyboardElements", keyboard.slots);
        field("keyboardElementsCount", keyboard.count);
        field("mouseElements", mouse.slots);
        field("mouseElementsCount", mouse.count);
        field("joystickElements", joystick.slots);
        field("joystickElementsCount", joystick.count);
    }

    static StoredMap From(const std::shared_ptr<InputActionMap>& map) {
        // Fills an aggregate, so the order has to match the member declarations above.
        return {map->myPlayerIndex,
                map->updateIfNotPlaying,
                map->MapChangeableGet(),
                ToInt(map->myGameAction),
                ToInt(map->myGameActionRange),
                map->inputValue,
                map->inputValuePrevious,
                StoredElements<KeyboardElement>::From(map->ElementKeyboard_Get()),
                StoredElements<MouseElement>::From(map->ElementMouse_Get()),
                StoredElements<JoystickElement>::From(map->ElementJoystick_Get())};
    }

    bool IsEmptySlot() const { return myGameAction == ToInt(InputAction::_UNDEFINED); }

    bool IsSound() const {
        // An empty slot passes without a look at its other members, which ToMap does not read
        // either.
        return IsEmptySlot() || (myGameAction >= 0 && myGameAction < ToInt(InputAction::_COUNT) &&
                                 IsMember(static_cast<InputActionRange>(myGameActionRange)) && keyboard.IsSound() &&
                                 mouse.IsSound() && joystick.IsSound());
    }

    std::shared_ptr<InputActionMap> ToMap() const {
        // Returns the shared placeholder and not a new map, because other methods recognise an
        // empty slot by comparing with this pointer.
        if (IsEmptySlot())
            return undefinedGameActionMap;
        // No collection is passed: LoadMapsFromJson gathers the maps and hands them over together.
        // The stored input values are not applied.
        auto map =
            InputActionMap::Create(myPlayerIndex, static_cast<InputAction>(myGameAction),
                                   static_cast<InputActionRange>(myGameActionRange), nullptr, updateIfNotPlaying);
        map->MapChangeableSet(_mapCanBeRemapped);
        keyboard.AddTo(*map, &InputActionMap::ElementKeyboard_Add);
        mouse.AddTo(*map, &InputActionMap::ElementMouse_Add);
        joystick.AddTo(*map, &InputActionMap::ElementJoystick_Add);
        return map;
    }
};

struct StoredCollection {
    std::vector<StoredMap> maps;
    int mapsCount = kUnread;

    void Fields(Archive& field) {
        field("maps", maps);
        field("mapsCount", mapsCount);
    }

    // One unsound map rejects the collection, and through Parse the whole text.
    bool IsSound() const { return !maps.empty() && mapsCount >= 0 && std::ranges::all_of(maps, &StoredMap::IsSound); }
};

struct PlayerMapCollectionSerializer {
    std::vector<StoredCollection> mapsToSerialize;

    void Fields(Archive& field) { field("mapsToSerialize", mapsToSerialize); }
};

/// Nothing unless the text holds a usable collection for every player.
std::optional<PlayerMapCollectionSerializer> Parse(const std::string& json) {
    PlayerMapCollectionSerializer root;
    try {
        RecordFromJson(json, root);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    // At least one collection per player must be there, as LoadMapsFromJson indexes by player.
    // Extra ones are checked too but not loaded.
    const bool sound = root.mapsToSerialize.size() >= Controls::MAX_PLAYERS_SUPPORTED &&
                       std::ranges::all_of(root.mapsToSerialize, &StoredCollection::IsSound);
    return sound ? std::optional(std::move(root)) : std::nullopt;
}

} // namespace

// The record is thrown away; what counts is that a JsonError, which Parse would swallow, reaches
// the caller. IsSound() is not asked.
void Controls::CheckMapsJson(const std::string& json) {
    PlayerMapCollectionSerializer root;
    RecordFromJson(json, root);
}

std::string Controls::SaveMapsToJson() {
    if (!systemReady) {
        Log::Warning("Can't save game mappings to json. Controls system is not ready yet");
        // The empty text returned here is one that LoadMapsFromJson turns down.
        return {};
    }
    PlayerMapCollectionSerializer root;
    for (const PlayerMapCollection& collection : mapsPerPlayerCollection_InUse) {
        StoredCollection& stored = root.mapsToSerialize.emplace_back();
        // Empty slots are stored as well, so the maps keep their positions.
        std::ranges::transform(collection.maps, std::back_inserter(stored.maps), StoredMap::From);
        stored.mapsCount = collection.mapsCount;
    }
    return RecordToJson(root);
}

bool Controls::LoadMapsFromJson(const std::string& json, bool /*saveSettingsIfWrongVersion*/) {
    if (!systemReady) {
        Log::Warning("Can't load game mappings from json. Controls system is not ready yet");
        return false;
    }
    // An empty text is turned down without a warning, and the present bindings stay.
    if (json.empty())
        return false;
    const std::optional<PlayerMapCollectionSerializer> root = Parse(json);
    if (!root) {
        Log::Warning("Failed to load game mappings from json");
        return false;
    }
    for (int playerIndex = 0; playerIndex < MAX_PLAYERS_SUPPORTED; ++playerIndex) {
        const StoredCollection& stored = root->mapsToSerialize[playerIndex];
        std::vector<std::shared_ptr<InputActionMap>> maps;
        std::ranges::transform(stored.maps, std::back_inserter(maps), &StoredMap::ToMap);
        mapsPerPlayerCollection_InUse[playerIndex].DeserializationCheck(std::move(maps), stored.mapsCount);
    }
    return true;
}

} // namespace Brivo
