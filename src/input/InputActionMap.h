#pragma once

#include "input/PlayerExt.h"

#include <array>
#include <memory>
#include <vector>

namespace Brivo {

class PlayerMapCollection;

/// The bindings of one action of one player, and what they add up to in this frame.
class InputActionMap : public std::enable_shared_from_this<InputActionMap> {
public:
    static constexpr int MAX_INPUTS_PER_MAP_INPUT_KIND = 4;

    /// A map with nothing bound, registered in `collection` unless that is null.
    static std::shared_ptr<InputActionMap> Create(int playerIndex, InputAction action, InputActionRange range,
                                                  PlayerMapCollection* collection, bool updateIfNotPlaying);

    /// Leaves its collection and joins another, or none.
    void MapCollectionAssign(PlayerMapCollection* collection);
    void MapCollectionRemoveFrom();

    /// A new, remappable map with the same action and bindings.
    std::shared_ptr<InputActionMap> Copy(PlayerMapCollection* newTargetPlayerCollection) const;
    /// Gives the target this map's action and the bindings of the chosen kinds.
    void CopyTo(InputActionMap& targetMap, bool affectKeyboard, bool affectMouse, bool affectJoystick) const;

    /// False when the element is already bound or its kind is full.
    bool ElementKeyboard_Add(KeyboardElement elementId);
    bool ElementMouse_Add(MouseElement elementId);
    bool ElementJoystick_Add(JoystickElement elementId);
    void ElementKeyboard_Clear() { keyboardElements.clear(); }
    void ElementMouse_Clear() { mouseElements.clear(); }
    void ElementJoystick_Clear() { joystickElements.clear(); }
    /// In the order they were added.
    const std::vector<KeyboardElement>& ElementKeyboard_Get() const { return keyboardElements; }
    const std::vector<MouseElement>& ElementMouse_Get() const { return mouseElements; }
    const std::vector<JoystickElement>& ElementJoystick_Get() const { return joystickElements; }
    bool HasNoElements() const { return keyboardElements.empty() && mouseElements.empty() && joystickElements.empty(); }

    void MapChangeableSet(bool value) { _mapCanBeRemapped = value; }
    bool MapChangeableGet() const { return _mapCanBeRemapped; }

    PlayerExt* myPlayer();
    /// Starts a frame's value at 0 with no edges.
    void ResetState(bool forcePreviousValueToZero);
    /// Reads the bound elements. False for a map without a player, which has no state.
    bool UpdateState();

    int myPlayerIndex = -1;
    bool updateIfNotPlaying = false;
    InputAction myGameAction = InputAction::_UNDEFINED;
    InputActionRange myGameActionRange = InputActionRange::positive;
    float inputValue = 0;
    float inputValuePrevious = 0;
    bool justPressd = false;
    bool justReleased = false;

private:
    friend class PlayerMapCollection;

    /// The constructor's work. It runs once the map is made, since joining a collection needs the map to be owned.
    void ConstructorInitialization(int playerIndex, InputAction action, InputActionRange range,
                                   PlayerMapCollection* collection, bool updateIfNotPlaying);
    float SumElements(PlayerExt* player, float axisFactor, float direction) const;

    PlayerExt* _myPlayer = nullptr;
    PlayerMapCollection* myPlayerMapCollection = nullptr;
    bool _mapCanBeRemapped = true;
    bool _updateNoPlayerErrorShown = false;
    std::vector<KeyboardElement> keyboardElements;
    std::vector<MouseElement> mouseElements;
    std::vector<JoystickElement> joystickElements;
};

/// The one filler of every empty slot. It is never evaluated.
inline const std::shared_ptr<InputActionMap> undefinedGameActionMap = std::make_shared<InputActionMap>();

/// The maps of one player: the first `mapsCount` slots are registered, the others hold the undefined map.
class PlayerMapCollection {
public:
    static constexpr int MAX_MAPS_PER_PLAYER = 40;

    PlayerMapCollection() { Init(); }
    PlayerMapCollection(const PlayerMapCollection&) = delete;
    PlayerMapCollection& operator=(const PlayerMapCollection&) = delete;
    ~PlayerMapCollection() { Init(); }

    /// Empties every slot.
    void Init();
    /// Takes maps read from a file in place of its own, and repairs what does not fit.
    void DeserializationCheck(std::vector<std::shared_ptr<InputActionMap>> readMaps, int readCount);

    std::array<std::shared_ptr<InputActionMap>, MAX_MAPS_PER_PLAYER> maps;
    int mapsCount = 0;
};

} // namespace Brivo
