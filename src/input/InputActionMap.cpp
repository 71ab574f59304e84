/*
 * Holds the bindings of one action and boils them down to a signed value with press and release
 * edges. A map is created first and then joins a collection. The collection owns it through a
 * shared pointer and the map keeps a plain pointer back, so joining, leaving and clearing change
 * both sides together. On an update the old value moves to the previous one, the bound elements
 * are summed, and the edges come from comparing the two.
 */
#include "input/InputActionMap.h"

#include "input/Controls.h"

namespace Brivo {
namespace {

constexpr float JOYSTICK_GAME_DEADZONE = 0.1f;
// The comparison with a dead zone is strict, so a mouse at rest still adds nothing while the
// slightest movement counts.
constexpr float MOUSE_GAME_DEADZONE = 0;

template <class Element>
bool AddElement(std::vector<Element>& elements, Element element) {
    // The limit holds for each kind separately: a fifth key is refused even when no mouse element
    // is bound.
    const bool full = std::ssize(elements) >= InputActionMap::MAX_INPUTS_PER_MAP_INPUT_KIND;
    if (full || std::ranges::find(elements, element) != elements.end())
        return false;
    elements.push_back(element);
    return true;
}

} // namespace

std::shared_ptr<InputActionMap> InputActionMap::Create(int playerIndex, InputAction action, InputActionRange range,
                                                       PlayerMapCollection* collection, bool updateIfNotPlaying) {
    auto map = std::make_shared<InputActionMap>();
    map->ConstructorInitialization(playerIndex, action, range, collection, updateIfNotPlaying);
    // A map that found its collection full is returned too; the caller's pointer is then its only
    // owner.
    return map;
}

void InputActionMap::ConstructorInitialization(int playerIndex, InputAction action, InputActionRange range,
                                               PlayerMapCollection* collection, bool updateIfNotPlaying) {
    myPlayerIndex = playerIndex;
    this->updateIfNotPlaying = updateIfNotPlaying;
    myGameAction = action;
    myGameActionRange = range;
    ElementKeyboard_Clear();
    ElementMouse_Clear();
    ElementJoystick_Clear();
    // Comes last because the error about a full collection prints the action and player index set
    // above.
    MapCollectionAssign(collection);
}

void InputActionMap::MapCollectionAssign(PlayerMapCollection* collection) {
    std::shared_ptr<InputActionMap> self = shared_from_this(); // The collection it leaves may be its only owner.
    // Leaving comes first, so a map can rejoin its own full collection: 40 maps become 39, and it
    // takes the last slot. If a different target is full, the map ends up in no collection.
    MapCollectionRemoveFrom();
    if (!collection)
        return;
    if (collection->mapsCount == PlayerMapCollection::MAX_MAPS_PER_PLAYER) {
        Log::Error("Can't add more maps to this player map collection. Action: {} - Player: {}", myGameAction,
                   myPlayerIndex);
        return;
    }
    myPlayerMapCollection = collection;
    collection->maps[collection->mapsCount++] = std::move(self);
}

void InputActionMap::MapCollectionRemoveFrom() {
    PlayerMapCollection* collection = std::exchange(myPlayerMapCollection, nullptr);
    if (!collection)
        return;
    // The gap is closed, because the next map registers in the slot after the last.
    const std::shared_ptr<InputActionMap> self = shared_from_this();
    // Searching only the registered slots keeps the fillers out of it. With A, B, C registered and
    // B leaving, C moves to slot 1, slot 2 gets the filler and the count drops to 2. The span
    // keeps its length while the loop lowers the count.
    const std::span registered(collection->maps.data(), collection->mapsCount);
    for (auto& vacated : std::ranges::remove(registered, self)) {
        vacated = undefinedGameActionMap;
        --collection->mapsCount;
    }
}

std::shared_ptr<InputActionMap> InputActionMap::Copy(PlayerMapCollection* newTargetPlayerCollection) const {
    auto copy = Create(myPlayerIndex, myGameAction, myGameActionRange, newTargetPlayerCollection, updateIfNotPlaying);
    CopyTo(*copy, true, true, true);
    return copy;
}

// The target keeps its player, collection, remappable flag and current values. A chosen kind is
// replaced as a whole, so an empty list here unbinds that kind there.
void InputActionMap::CopyTo(InputActionMap& targetMap, bool affectKeyboard, bool affectMouse,
                            bool affectJoystick) const {
    targetMap.updateIfNotPlaying = updateIfNotPlaying;
    targetMap.myGameAction = myGameAction;
    targetMap.myGameActionRange = myGameActionRange;
    if (affectKeyboard)
        targetMap.keyboardElements = keyboardElements;
    if (affectMouse)
        targetMap.mouseElements = mouseElements;
    if (affectJoystick)
        targetMap.joystickElements = joystickElements;
}

bool InputActionMap::ElementKeyboard_Add(KeyboardElement elementId) {
    return AddElement(keyboardElements, elementId);
}

bool InputActionMap::ElementMouse_Add(MouseElement elementId) {
    return AddElement(mouseElements, elementId);
}

bool InputActionMap::ElementJoystick_Add(JoystickElement elementId) {
    return AddElement(joystickElements, elementId);
}

// The first player found is kept, so the index must be right before the first call. A failed
// lookup is tried again next time.
PlayerExt* InputActionMap::myPlayer() {
    if (myPlayerIndex < 0)
        return nullptr;
    if (!_myPlayer)
        _myPlayer = Controls::GetPlayerByIndex(myPlayerIndex);
    return _myPlayer;
}

void InputActionMap::ResetState(bool forcePreviousValueToZero) {
    justPressd = justReleased = false;
    // Must run before the value is cleared. Forcing 0 prevents a release edge on the next update.
    inputValuePrevious = forcePreviousValueToZero ? 0 : inputValue;
    inputValue = 0;
}

bool InputActionMap::UpdateState() {
    // After one failure the map is skipped from then on, which keeps the error from filling the
    // log every frame.
    if (_updateNoPlayerErrorShown)
        return false;
    PlayerExt* player = myPlayer();
    if (!player) {
        _updateNoPlayerErrorShown = true;
        Log::Error(
            "You shouldn't be executing maps without a player assigned to them. Action: {} Have you changed inputs to a new version? You should issue a reset of settings to avoid loading old input maps!",
            myGameAction);
        return false;
    }

    ResetState(false);
    const float axisFactor = Controls::GameActionIsInverted(myPlayerIndex, myGameAction) ? -1 : 1;
    const float direction = myGameActionRange == InputActionRange::positive ? axisFactor : -axisFactor;
    // For a player who is not playing the value stays 0, so an action that was held gets its
    // release edge once.
    if (player->isPlaying || updateIfNotPlaying)
        inputValue = SumElements(player, axisFactor, direction);
    // Exact tests against 0 work because an axis inside its dead zone adds exactly 0. Pressing a
    // second bound key while the first is held raises no new edge.
    justPressd = inputValuePrevious == 0 && inputValue * direction > 0;
    justReleased = inputValue == 0 && inputValuePrevious * direction > 0;
    return true;
}

/// A held button adds `direction`; an axis counts only while it is pushed that way.
float InputActionMap::SumElements(PlayerExt* player, float axisFactor, float direction) const {
    const auto button = [=](bool held) { return held ? direction : 0; };
    const auto axis = [=](float value, float deadZone) {
        // The value is not rescaled past the dead zone: without inversion, a stick at 0.3 in the
        // positive range adds 0.3, and at 0.1 adds 0.
        return value * direction > deadZone ? value * axisFactor : 0;
    };

    // The sum is not clamped: two bound keys held together give 2 or -2.
    float sum = 0;
    for (const KeyboardElement element : keyboardElements)
        sum += button(Controls::KeyboardButton_HoldGet(player, element));
    for (const MouseElement element : mouseElements) {
        sum += Controls::MouseElement_IsButton(element)
                   ? button(Controls::MouseButton_HoldGet(player, element))
                   : axis(Controls::MouseAxis_ValueGet(player, element), MOUSE_GAME_DEADZONE);
    }
    if (!player->lastUsedJoystickTemplate())
        return sum;
    for (const JoystickElement element : joystickElements) {
        sum += Controls::JoystickElement_IsButton(element)
                   ? button(Controls::JoystickButton_HoldGet(player, element))
                   : axis(Controls::JoystickAxis_ValueGet(player, element), JOYSTICK_GAME_DEADZONE);
    }
    return sum;
}

void PlayerMapCollection::Init() {
    for (std::shared_ptr<InputActionMap>& map : maps) {
        // A map may outlive the collection through another owner, so its pointer back is cleared.
        // The slots are still null when the constructor calls this.
        if (map)
            map->myPlayerMapCollection = nullptr;
        map = undefinedGameActionMap;
    }
    mapsCount = 0;
}

void PlayerMapCollection::DeserializationCheck(std::vector<std::shared_ptr<InputActionMap>> readMaps, int readCount) {
    if (readMaps.size() != maps.size()) {
        readMaps.resize(maps.size());
        Log::Warning("PlayerMapCollection array was resized! Seems like we changed the MAX MAPS PER PLAYER");
    }
    Init();
    for (size_t slot = 0; slot < maps.size(); ++slot) {
        // Slots skipped here keep the filler that Init has just put in them.
        if (readMaps[slot] && readMaps[slot]->myGameAction != InputAction::_UNDEFINED) {
            maps[slot] = std::move(readMaps[slot]);
            maps[slot]->ResetState(true);
        }
    }
    // Keeps the count within the array, since it serves as a slot index and span length: 55
    // becomes 40 and -3 becomes 0.
    mapsCount = std::clamp(readCount, 0, MAX_MAPS_PER_PLAYER);
}

} // namespace Brivo
