/*
 * Builds the default bindings from two tables of rows, one for menus and one for play, and puts
 * them back on request. GameControlsInit fills the first in-use collection, copies it as the
 * defaults and only then sets systemReady, which the restore methods ask for. A change of keyboard
 * layout goes through the same tables but rewrites just the keyboard elements of maps that already
 * exist. Restoring copies elements from the default maps into the in-use ones and can raise
 * onPromptsUpdateRequest afterwards.
 */
#include "input/Controls.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

using enum InputAction;
using enum InputActionRange;

/// The default bindings of one action. A kind without elements is never touched.
struct Row {
    InputAction action;
    InputActionRange range;
    std::vector<KeyboardElement> keyboard;
    std::vector<MouseElement> mouse;
    std::vector<JoystickElement> joystick;
};

/// An action's key under QWERTY, AZERTY, DVORAK and COLEMAK: the same finger in each.
struct LayoutKeys {
    std::vector<InputAction> actions;
    // Indexed by the number of the layout in the settings, so the order here has to follow those
    // numbers. For moveUp, number 0 gives W and number 1 gives Z.
    std::array<Key, 4> keys;
};

const LayoutKeys kLayoutKeys[] = {
    {{menuMoveUp, moveUp}, {Key::W, Key::Z, Key::Comma, Key::W}},
    {{menuMoveDown, moveDown}, {Key::S, Key::S, Key::O, Key::R}},
    {{menuMoveLeft, moveLeft}, {Key::A, Key::Q, Key::A, Key::A}},
    {{menuMoveRight, moveRight}, {Key::D, Key::D, Key::E, Key::S}},
    {{menuTabLeft}, {Key::Q, Key::A, Key::SingleQuote, Key::Q}},
    {{menuTabRight}, {Key::E, Key::E, Key::Dot, Key::F}},
    {{menuSelect, menuSelectNoMouse, menuAnswerYes}, {Key::Return, Key::Return, Key::Return, Key::Return}},
    {{menuBack, menuAnswerNo, menuPause}, {Key::Esc, Key::Esc, Key::Esc, Key::Esc}},
};

// Built again on each call, since the keys depend on the layout in the settings at that moment. A
// list kept from an earlier call would hold the old layout's keys.
std::vector<Row> MenuRows() {
    using Pad = JoystickElement;
    constexpr auto layoutKey = Controls::KeyboardLayoutGetElement;
    const Pad select = Controls::JoystickSelectionButton_GetByPlatform();
    const Pad back = Controls::JoystickBackButton_GetByPlatform();
    return {
        {menuMoveUp, positive, {layoutKey(menuMoveUp), Key::UpArrow}, {}, {Pad::DPadUp, Pad::LeftStickY}},
        {menuMoveDown, negative, {layoutKey(menuMoveDown), Key::DownArrow}, {}, {Pad::DPadDown, Pad::LeftStickY}},
        {menuMoveRight, positive, {layoutKey(menuMoveRight), Key::RightArrow}, {}, {Pad::DPadRight, Pad::LeftStickX}},
        {menuMoveLeft, negative, {layoutKey(menuMoveLeft), Key::LeftArrow}, {}, {Pad::DPadLeft, Pad::LeftStickX}},
        {menuSelect, positive, {Key::Return, Key::Space}, {MouseElement::LeftButton}, {select}},
        {menuSelectNoMouse, positive, {Key::Return, Key::Space}, {}, {select}},
        {menuBack, positive, {Key::Esc, Key::Backspace}, {}, {back}},
        {menuAnswerYes, positive, {Key::Return}, {MouseElement::LeftButton}, {select}},
        {menuAnswerNo, positive, {Key::Esc}, {MouseElement::RightButton}, {back}},
        {menuPause, positive, {Key::Esc}, {}, {Pad::Start, Pad::Select}},
        {menuTabLeft, negative, {layoutKey(menuTabLeft)}, {}, {Pad::LeftShoulder}},
        {menuTabRight, positive, {layoutKey(menuTabRight)}, {}, {Pad::RightShoulder}},
    };
}

// Opposite actions share an axis, such as axisY for cameraUp and cameraDown, and the range says
// which half belongs to which. Rows without keys, such as interact, are left alone when the layout
// changes.
std::vector<Row> GameRows() {
    using Pad = JoystickElement;
    using enum MouseElement;
    constexpr auto layoutKey = Controls::KeyboardLayoutGetElement;
    const Pad select = Controls::JoystickSelectionButton_GetByPlatform();
    return {
        {cameraUp, positive, {}, {axisY}, {Pad::RightStickY}},
        {cameraDown, negative, {}, {axisY}, {Pad::RightStickY}},
        {cameraLeft, negative, {}, {axisX}, {Pad::RightStickX}},
        {cameraRight, positive, {}, {axisX}, {Pad::RightStickX}},
        {scrollUp, positive, {}, {axisScrollWheelVertical}, {Pad::RightShoulder}},
        {scrollDown, negative, {}, {axisScrollWheelVertical}, {Pad::LeftShoulder}},
        {interact, positive, {}, {LeftButton}, {select, Pad::RightTrigger, Pad::LeftTrigger, Pad::ButtonLeft}},
        {moveUp, positive, {layoutKey(moveUp), Key::UpArrow}, {}, {Pad::LeftStickY, Pad::DPadUp}},
        {moveDown, negative, {layoutKey(moveDown), Key::DownArrow}, {}, {Pad::LeftStickY, Pad::DPadDown}},
        {moveLeft, negative, {layoutKey(moveLeft), Key::LeftArrow}, {}, {Pad::LeftStickX, Pad::DPadLeft}},
        {moveRight, positive, {layoutKey(moveRight), Key::RightArrow}, {}, {Pad::LeftStickX, Pad::DPadRight}},
    };
}

/// A new map for the row in `collection`, or else the one in use; null when there is none.
std::shared_ptr<InputActionMap> MapFor(const Row& row, bool generateNew, int playerIndex,
                                       PlayerMapCollection* collection) {
    if (generateNew)
        return InputActionMap::Create(playerIndex, row.action, row.range, collection, false);
    InputActionMap* inUse = Controls::MapFind_InUse(playerIndex, row.action);
    // shared_from_this() joins the existing ownership; a second shared_ptr made from the raw
    // pointer would delete the map twice.
    return inUse ? inUse->shared_from_this() : nullptr;
}

// Clears a kind before adding to it, so a repeated call replaces the elements instead of piling
// them up. A kind whose flag is false keeps what it has.
void Bind(InputActionMap& map, const Row& row, bool keyboard, bool mouse, bool joystick) {
    if (keyboard && !row.keyboard.empty()) {
        map.ElementKeyboard_Clear();
        for (const KeyboardElement element : row.keyboard)
            map.ElementKeyboard_Add(element);
    }
    if (mouse && !row.mouse.empty()) {
        map.ElementMouse_Clear();
        for (const MouseElement element : row.mouse)
            map.ElementMouse_Add(element);
    }
    if (joystick && !row.joystick.empty()) {
        map.ElementJoystick_Clear();
        for (const JoystickElement element : row.joystick)
            map.ElementJoystick_Add(element);
    }
}

// Works on existing maps because generateNew is false. Keys that a player chose for these actions
// are overwritten, while mouse and joystick stay as they are.
void RebindKeyboard() {
    Controls::MenuMapsRedefine(false, 0, &Controls::mapsPerPlayerCollection_InUse[0], true, false, false);
    Controls::GameMapsRedefine(false, 0, &Controls::mapsPerPlayerCollection_InUse[0], true, false, false);
}

// An index outside the span and an action without a map both give null, so callers need just one
// test.
InputActionMap* MapFind(std::span<const PlayerMapCollection> collections, int playerIndex, InputAction action) {
    const bool known = playerIndex >= 0 && playerIndex < std::ssize(collections);
    return known ? Controls::MapFindInArray(collections[playerIndex].maps, action) : nullptr;
}

bool RestoreDefault(int playerIndex, InputAction action, bool keyboard, bool mouse, bool joystick) {
    InputActionMap* inUse = Controls::MapFind_InUse(playerIndex, action);
    const InputActionMap* original = Controls::MapFind_Default(playerIndex, action);
    if (inUse && original)
        original->CopyTo(*inUse, keyboard, mouse, joystick);
    // The result tells the caller whether anything was copied, and so whether the prompts need an
    // update.
    return inUse && original;
}

} // namespace

void Controls::GameControlsInit() {
    // Each collection is initialised before the first one is filled; the others get no bindings
    // here.
    for (PlayerMapCollection& collection : mapsPerPlayerCollection_InUse)
        collection.Init();
    GameMapsInit();
    _MappingDefaultGenerate();
    // Set last, because saving, loading and restoring are refused until the in-use maps and their
    // defaults exist.
    systemReady = true;
}

void Controls::GameMapsInit() {
    MenuMapsRedefine(true, 0, &mapsPerPlayerCollection_InUse[0], true, true, true);
    GameMapsRedefine(true, 0, &mapsPerPlayerCollection_InUse[0], true, true, true);
}

// Reads the in-use maps, so it must run while they still hold the built-in bindings. After a load
// or a rebind it would turn the player's own choices into the defaults.
void Controls::_MappingDefaultGenerate() {
    mapsPerPlayerCollection_Default[0].Init();
    for (const std::shared_ptr<InputActionMap>& map : mapsPerPlayerCollection_InUse[0].maps) {
        if (map != undefinedGameActionMap)
            map->Copy(&mapsPerPlayerCollection_Default[0]);
    }
}

InputActionMap* Controls::MapFindInArray(std::span<const std::shared_ptr<InputActionMap>> array, InputAction action) {
    // The first match wins when an action is stored twice. The projection reads through each
    // pointer, so no slot may be null; an empty one holds undefinedGameActionMap.
    const auto found = std::ranges::find(array, action, &InputActionMap::myGameAction);
    return found == array.end() ? nullptr : found->get();
}

InputActionMap* Controls::MapFind_InUse(int playerIndex, InputAction action) {
    return MapFind(mapsPerPlayerCollection_InUse, playerIndex, action);
}

InputActionMap* Controls::MapFind_InUse(PlayerExt* player, InputAction action) {
    return MapFind_InUse(GetPlayerIndex(player), action);
}

InputActionMap* Controls::MapFind_Default(int playerIndex, InputAction action) {
    return MapFind(mapsPerPlayerCollection_Default, playerIndex, action);
}

InputActionMap* Controls::MapFind_Default(PlayerExt* player, InputAction action) {
    return MapFind_Default(GetPlayerIndex(player), action);
}

void Controls::MenuMapsRedefine(bool generateNew, int playerIndex, PlayerMapCollection* USE_THIS_COLLECTION,
                                bool redefineKeyboard, bool redefineMouse, bool redefineJoystick) {
    for (const Row& row : MenuRows()) {
        if (const auto map = MapFor(row, generateNew, playerIndex, USE_THIS_COLLECTION)) {
            // Menu maps are marked as not changeable on each pass, a layout change included;
            // GameMapsRedefine does not touch the flag.
            map->MapChangeableSet(false);
            Bind(*map, row, redefineKeyboard, redefineMouse, redefineJoystick);
        }
    }
}

void Controls::GameMapsRedefine(bool generateNew, int playerIndex, PlayerMapCollection* USE_THIS_COLLECTION,
                                bool redefineKeyboard, bool redefineMouse, bool redefineJoystick) {
    for (const Row& row : GameRows()) {
        if (const auto map = MapFor(row, generateNew, playerIndex, USE_THIS_COLLECTION))
            Bind(*map, row, redefineKeyboard, redefineMouse, redefineJoystick);
    }
}

// Finds the row that lists the action, then takes the key at the layout's number: menuTabLeft with
// number 1 gives A. An unknown action or layout logs a warning and yields Undefined.
KeyboardElement Controls::KeyboardLayoutGetElement(InputAction action) {
    const auto layout = Data::settings().KeyboardLayoutGet();
    const auto* row = std::ranges::find_if(kLayoutKeys, [action](const LayoutKeys& candidate) {
        return std::ranges::find(candidate.actions, action) != candidate.actions.end();
    });
    // Tested first, because the next condition reads through row.
    if (row == std::end(kLayoutKeys))
        Log::Warning("Controls.KeyboardLayoutGetElement(): action not handled: {}", action);
    else if (ToInt(layout) < 0 || ToInt(layout) >= std::ssize(row->keys))
        Log::Warning("Controls.KeyboardLayoutGetElement(): layout not handled: {} - for action: {}", layout, action);
    else
        return row->keys[ToInt(layout)];
    return KeyboardElement::Undefined;
}

void Controls::KeyboardLayoutNext() {
    // The step comes before the rebind, which reads the new layout through
    // KeyboardLayoutGetElement.
    Data::settings().KeyboardLayourNext();
    RebindKeyboard();
}

void Controls::KeyboardLayoutPrevious() {
    Data::settings().KeyboardLayourPrevious();
    RebindKeyboard();
}

// Tells whether GameControlsInit has finished, and logs a warning if not, so callers can simply
// return.
bool Controls::CanRestoreDefaults() {
    if (!systemReady)
        Log::Warning("Can't restore default mappings. Controls system is not ready yet");
    return systemReady;
}

void Controls::MapsRestoreDefault_AllPlayers(bool affectKeyboard, bool affectMouse, bool affectJoystick) {
    if (!CanRestoreDefaults())
        return;
    // Passes false for callback, as the event is raised right after; true would notify listeners
    // twice.
    MapRestoreDefault_AllActionsOfPlayer(0, affectKeyboard, affectMouse, affectJoystick, false);
    onPromptsUpdateRequest.Raise(nullptr);
}

void Controls::MapRestoreDefault_AllActionsOfPlayer(PlayerArg player, bool affectKeyboard, bool affectMouse,
                                                    bool affectJoystick, bool callback) {
    if (!CanRestoreDefaults())
        return;
    const int playerIndex = GetPlayerIndex(player);
    if (playerIndex >= 0 && playerIndex < MAX_PLAYERS_SUPPORTED) {
        // Slot by slot, so that a stored collection that names an action twice has both of its maps restored.
        const PlayerMapCollection& inUse = mapsPerPlayerCollection_InUse[playerIndex];
        // Covers just the first mapsCount slots, so the count must not exceed the size of the
        // vector.
        for (const std::shared_ptr<InputActionMap>& map : std::span(inUse.maps).first(inUse.mapsCount)) {
            if (map == undefinedGameActionMap)
                continue;
            if (const InputActionMap* original = MapFind_Default(playerIndex, map->myGameAction))
                original->CopyTo(*map, affectKeyboard, affectMouse, affectJoystick);
        }
    }
    if (callback)
        onPromptsUpdateRequest.Raise(nullptr);
}

void Controls::MapRestoreDefault_Action(PlayerArg player, InputAction action, bool affectKeyboard, bool affectMouse,
                                        bool affectJoystick) {
    // The order of the && keeps RestoreDefault from running before the defaults exist, and the
    // event is raised just when something was restored.
    if (CanRestoreDefaults() &&
        RestoreDefault(GetPlayerIndex(player), action, affectKeyboard, affectMouse, affectJoystick))
        onPromptsUpdateRequest.Raise(nullptr);
}

} // namespace Brivo
