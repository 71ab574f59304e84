/*
 * Lets a player rebind one action at a time by listening to a chosen device. RemapStart copies the
 * action's map into a scratch map and empties the chosen device's part, _RemapContextUpdate then
 * adds what the player presses or moves, and RemapEnd copies the scratch map back or leaves it
 * unused. The steps share remappingContext, so one remap runs at a time for all players together.
 * The map in use is not written before RemapEnd.
 */
#include "input/Controls.h"

namespace Brivo {
namespace {

// Passed over during a remap even when pressed: Esc adds nothing to the scratch map.
constexpr KeyboardElement kBannedKeys[] = {Key::Esc,          Key::Backspace,   Key::Return,      Key::LeftWindows,
                                           Key::RightWindows, Key::LeftCommand, Key::RightCommand};
constexpr JoystickElement kBannedPadElements[] = {JoystickElement::Select, JoystickElement::Start,
                                                  JoystickElement::Home};

// mapToRemap shares ownership, so the map cannot be destroyed while a remap still needs it. The
// other fields keep their last values after the end, so isRunnning has to be checked before they
// are used.
struct RemappingContext {
    bool isRunnning = false;
    InputKind remappingIputKind = InputKind::Noone;
    bool allowButtons = true;
    bool allowAxes = true;
    std::shared_ptr<InputActionMap> mapToRemap{};
    /// Collects what is captured; belongs to no collection. Made at the first remap and kept.
    std::shared_ptr<InputActionMap> tempMap{};
};

RemappingContext remappingContext;

/// Empty when nothing stands in the way.
std::string WhyRemapCannotStart(int playerIndex, InputKind kind, InputAction action) {
    // The order matters: the index is checked before the search uses it, and the map is checked
    // for null before it is read.
    if (remappingContext.isRunnning)
        return "Can't start remapping. Remapping is already running";
    if (playerIndex < 0 || playerIndex >= Controls::MAX_PLAYERS_SUPPORTED)
        return fmt::format("Can't start remapping. Player index out of bounds: {}", playerIndex);
    if (kind == InputKind::Noone)
        return "Can't start remapping. No input kind defined";
    if (action == InputAction::_UNDEFINED)
        return "Can't start remapping. You are trying to remap an action of kind 'undefined'";
    const InputActionMap* map = Controls::MapFind_InUse(playerIndex, action);
    if (!map)
        return fmt::format("Can't start remapping. Action not found: {}", action);
    if (map == undefinedGameActionMap.get())
        return fmt::format("Can't start remapping. Action is undefined: {}", action);
    if (!map->MapChangeableGet())
        return fmt::format("Can't start remapping. Action is not changeable: {}", action);
    return {};
}

// add is the scratch map's method for this element type. When it returns false, the listeners are
// not told.
template <class Element>
void Capture(bool (InputActionMap::*add)(Element), Element element) {
    // A handler may have ended the remap at an earlier element of this frame.
    if (remappingContext.isRunnning && (*remappingContext.tempMap.*add)(element))
        Controls::onRemap_InputAdded.Raise(remappingContext.tempMap.get());
}

void _RemapContextUpdate_Keyboard(PlayerExt* player) {
    // Keys count as buttons, so allowAxes has no say here.
    if (!remappingContext.allowButtons)
        return;
    for (const KeyboardElement key : EnumRange(KeyboardElement::Count)) {
        if (!Controls::_IsElementBanned_Keyboard(key) && Controls::KeyboardButton_PressedGet(player, key))
            Capture(&InputActionMap::ElementKeyboard_Add, key);
    }
}

void _RemapContextUpdate_Mouse(PlayerExt* player) {
    using enum MouseElement;
    // Of the mouse buttons, these three alone can be captured.
    for (const MouseElement button : {LeftButton, RightButton, MiddleButton}) {
        if (remappingContext.allowButtons && Controls::MouseButton_PressedGet(player, button))
            Capture(&InputActionMap::ElementMouse_Add, button);
    }
    if (!remappingContext.allowAxes)
        return;
    // Each pair is one two-axis control that yields at most one element per call. picked starts
    // unset, so it may be read only after the call returns true.
    for (const auto& [x, y] : {std::pair{axisScrollWheelHorizontal, axisScrollWheelVertical}, {axisX, axisY}}) {
        if (MouseElement picked; Controls::PickStickAxis_Mouse(player, x, y, picked))
            Capture(&InputActionMap::ElementMouse_Add, picked);
    }
}

void _RemapContextUpdate_Joystick(PlayerExt* player) {
    using enum JoystickElement;
    for (const JoystickElement button : EnumRange(Count)) {
        if (remappingContext.allowButtons && !Controls::_IsElementBanned_Joystick(button) &&
            Controls::JoystickButton_PressedGet(player, button))
            Capture(&InputActionMap::ElementJoystick_Add, button);
    }
    if (!remappingContext.allowAxes)
        return;
    for (const auto& [x, y] : {std::pair{LeftStickX, LeftStickY}, {RightStickX, RightStickY}}) {
        if (JoystickElement picked; Controls::PickStickAxis_Joystick(player, x, y, picked))
            Capture(&InputActionMap::ElementJoystick_Add, picked);
    }
    // Each trigger is a single axis, so its value is compared directly instead of going through
    // the stick picker. Triggers reach this test only when axes are allowed.
    for (const JoystickElement trigger : {LeftTrigger, RightTrigger}) {
        if (Controls::JoystickAxis_ValueGet(player, trigger) > Controls::AXIS_REMAP_DEADZONE)
            Capture(&InputActionMap::ElementJoystick_Add, trigger);
    }
}

// The map is the scratch one while inputs are being added and the player's own after a success, so
// prompts can show a capture before it is applied.
void RequestPromptsUpdate(InputActionMap* map) {
    Controls::onPromptsUpdateRequest.Raise(map);
}

} // namespace

// An abort is not hooked up, since it leaves the player's map as it was.
void Controls::CallbacksInit() {
    onRemap_End_Success.Add(instance, RequestPromptsUpdate);
    onRemap_InputAdded.Add(instance, RequestPromptsUpdate);
}

void Controls::RemapStart(int playerIndex, InputKind remapInputKind, InputAction action, bool allowButtons,
                          bool allowAxes) {
    if (const std::string obstacle = WhyRemapCannotStart(playerIndex, remapInputKind, action); !obstacle.empty()) {
        Log::Error(obstacle);
        return;
    }
    // The check above already found this map, so the pointer is not null.
    InputActionMap& map = *MapFind_InUse(playerIndex, action);
    remappingContext.mapToRemap = map.shared_from_this();
    std::shared_ptr<InputActionMap>& tempMap = remappingContext.tempMap;
    // Created by the first remap. Later ones reuse the object and overwrite it through CopyTo.
    if (!tempMap)
        tempMap = InputActionMap::Create(0, action, map.myGameActionRange, nullptr, map.updateIfNotPlaying);
    map.CopyTo(*tempMap, true, true, true);
    // Set after the copy, so the index is 0 whatever the copy brought along.
    tempMap->myPlayerIndex = 0;
    // Only the chosen device's elements are cleared. Those of the other devices stay in the
    // scratch map and go back with it at the end.
    switch (remapInputKind) {
    case InputKind::Keyboard: tempMap->ElementKeyboard_Clear(); break;
    case InputKind::Mouse: tempMap->ElementMouse_Clear(); break;
    case InputKind::Joystick: tempMap->ElementJoystick_Clear(); break;
    case InputKind::Noone: break;
    }
    remappingContext.remappingIputKind = remapInputKind;
    remappingContext.allowButtons = allowButtons;
    remappingContext.allowAxes = allowAxes;
    // Set once the rest of the context is filled in and before the event, so a handler finds a
    // complete remap and may even end it.
    remappingContext.isRunnning = true;
    onRemap_Start.Raise(&map);
}

void Controls::RemapEnd(bool abortRemapping) {
    if (!remappingContext.isRunnning) {
        Log::Error("Can't end remapping. Remapping is not running");
        return;
    }
    // A local owner, because a handler below may start another remap and so replace mapToRemap.
    const std::shared_ptr<InputActionMap> map = remappingContext.mapToRemap;
    // An empty scratch map is not copied, so the player's map keeps its elements, though the remap
    // still ends as a success.
    if (!abortRemapping && !remappingContext.tempMap->HasNoElements())
        remappingContext.tempMap->CopyTo(*map, true, true, true);
    // Cleared before the events, so their handlers see no remap running and may start the next
    // one.
    remappingContext.isRunnning = false;
    onRemap_End_Generic.Raise(map.get());
    (abortRemapping ? onRemap_End_Abort : onRemap_End_Success).Raise(map.get());
}

bool Controls::RemapIsRunning() {
    return remappingContext.isRunnning;
}

bool Controls::_IsElementBanned_Keyboard(KeyboardElement element) {
    return std::ranges::find(kBannedKeys, element) != std::end(kBannedKeys);
}

// No mouse element is banned, so the mouse capture does not ask.
bool Controls::_IsElementBanned_Mouse(MouseElement) {
    return false;
}

bool Controls::_IsElementBanned_Joystick(JoystickElement element) {
    return std::ranges::find(kBannedPadElements, element) != std::end(kBannedPadElements);
}

void Controls::_RemapContextUpdate() {
    // Input is read from the player whose map is being changed, not through the scratch map, whose
    // index is 0 for everyone.
    PlayerExt* player = remappingContext.isRunnning ? remappingContext.mapToRemap->myPlayer() : nullptr;
    if (!player)
        return;
    switch (remappingContext.remappingIputKind) {
    case InputKind::Keyboard: _RemapContextUpdate_Keyboard(player); break;
    case InputKind::Mouse: _RemapContextUpdate_Mouse(player); break;
    case InputKind::Joystick: _RemapContextUpdate_Joystick(player); break;
    case InputKind::Noone: break;
    }
}

} // namespace Brivo
