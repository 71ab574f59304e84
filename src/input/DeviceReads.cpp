/*
 * Answers whether a single key, mouse element or pad element is pressed, released, held or
 * deflected for one player. Each read first resolves the player and its device, and gives false or
 * 0 when either is absent, so callers need no check of their own. Mouse buttons can be read as
 * axes too, with the value 1 while held, and the hold query is built on that. The stick pickers
 * run one shared routine over the axis reads, and the range tests at the end decide how an element
 * is read.
 */
#include "engine/devices/Devices.h"
#include "engine/touch/Touch.h"
#include "input/Controls.h"

namespace Brivo {
namespace {

constexpr float kMouseUnitsPerPixel = 0.1f;
constexpr float MOUSE_MOVEMENT_SENSITIVITY_MULT_X = 0.5f;
constexpr float MOUSE_MOVEMENT_SENSITIVITY_MULT_Y = 0.5f;

// The elements run in the engine's order, buttons first.
static_assert(ToInt(MouseElement::MiddleButton) == ToInt(MouseButton::Middle));
// Button elements share their numbers with GamepadButton, so the reads below convert them with a
// plain cast; the axes start right after the last button.
static_assert(ToInt(JoystickElement::LeftStickX) == ToInt(GamepadButton::Count));
// Keeps ToAxis() within GamepadAxis for every axis element.
static_assert(ToInt(JoystickElement::Count) == ToInt(GamepadButton::Count) + ToInt(GamepadAxis::Count));

// Logs the caller's message for a null player; the message names the query, since the log call
// sits here and not there.
bool Exists(const PlayerExt* player, std::string_view error) {
    if (!player)
        Log::Error(error);
    return player != nullptr;
}

bool HasKeyboard(const PlayerExt* player, std::string_view error) {
    return Exists(player, error) && player->rePlayer->hasKeyboard;
}

// Unlike the keyboard and pad checks, this one is silent about a null player.
bool HasMouse(const PlayerExt* player) {
    return player && player->rePlayer->hasMouse;
}

// The result is null for a null player and also when lastUsedJoystickTemplate() gives no pad, so
// each read tests it before use.
const Gamepad* PadOf(const PlayerExt* player, std::string_view error) {
    return Exists(player, error) ? player->lastUsedJoystickTemplate() : nullptr;
}

/// Asks the primary pointer about the left button, since a finger presses that too, and the mouse about the others.
bool ReadButton(MouseElement element, bool (*pointer)(), bool (*mouse)(MouseButton)) {
    return element == MouseElement::LeftButton ? pointer() : mouse(static_cast<MouseButton>(element));
}

// Takes motion and wheel as arguments so that the current and the previous values go through the
// same scaling. Horizontal wheel movement changes sign, and the wheel is not scaled. An element
// that is no axis reads 0.
float ReadAxis(MouseElement element, Vec2 motion, Vec2 wheel) {
    switch (element) {
    case MouseElement::axisScrollWheelVertical: return wheel.y;
    case MouseElement::axisScrollWheelHorizontal: return -wheel.x;
    case MouseElement::axisX: return motion.x * kMouseUnitsPerPixel * MOUSE_MOVEMENT_SENSITIVITY_MULT_X;
    case MouseElement::axisY: return motion.y * kMouseUnitsPerPixel * MOUSE_MOVEMENT_SENSITIVITY_MULT_Y;
    default: return 0;
    }
}

// Needs an axis element, as the subtraction goes below zero for a button; both callers test
// JoystickElement_IsAxis() first. LeftStickX gives 0, the next element 1.
GamepadAxis ToAxis(JoystickElement element) {
    return static_cast<GamepadAxis>(ToInt(element) - ToInt(JoystickElement::LeftStickX));
}

// Clears the result before any test, so that a false return leaves Undefined in it and not the
// caller's old value.
template <class Element>
bool PickStickAxis(float (*read)(PlayerArg, Element), PlayerArg player, Element x, Element y, Element& picked) {
    picked = Element::Undefined;
    if (x == Element::Undefined || y == Element::Undefined)
        return false;
    // Measures the combined push, so a diagonal counts although neither axis passes the limit
    // alone: 0.6 and 0.6 give about 0.85, above 0.8, while 0.7 and 0.3 give about 0.76 and are
    // refused.
    const Vec2 push(read(player, x), read(player, y));
    if (glm::length(push) <= Controls::AXIS_REMAP_DEADZONE)
        return false;
    // Signs are ignored, and a tie goes to y.
    picked = std::abs(push.x) > std::abs(push.y) ? x : y;
    return true;
}

} // namespace

bool Controls::KeyboardButton_PressedGet(PlayerArg player, KeyboardElement element) {
    return HasKeyboard(player, "KeyboardButton_Pressed(): Player is null!") && Keyboard::WentDown(element);
}

bool Controls::KeyboardButton_ReleasedGet(PlayerArg player, KeyboardElement element) {
    return HasKeyboard(player, "KeyboardButton_Released(): Player is null!") && Keyboard::WentUp(element);
}

bool Controls::KeyboardButton_HoldGet(PlayerArg player, KeyboardElement element) {
    return HasKeyboard(player, "KeyboardButton_Hold(): Player is null!") && Keyboard::IsHeld(element);
}

bool Controls::MouseButton_PressedGet(PlayerArg player, MouseElement element) {
    return HasMouse(player) && ReadButton(element, Touch::PointerDown, Mouse::WentDown);
}

bool Controls::MouseButton_ReleasedGet(PlayerArg player, MouseElement element) {
    return HasMouse(player) && ReadButton(element, Touch::PointerUp, Mouse::WentUp);
}

// Goes through the axis read, so an axis element counts as held while its value is not 0.
bool Controls::MouseButton_HoldGet(PlayerArg player, MouseElement element) {
    return MouseAxis_ValueGet(player, element) != 0;
}

float Controls::MouseAxis_ValueGet(PlayerArg player, MouseElement element) {
    if (!HasMouse(player))
        return 0;
    if (MouseElement_IsButton(element))
        return ReadButton(element, Touch::PointerHeld, Mouse::IsHeld) ? 1 : 0;
    return ReadAxis(element, Mouse::Motion(), Mouse::Wheel());
}

// Must mirror MouseAxis_ValueGet() case by case, or comparing the two values would show changes
// that never happened.
float Controls::MouseAxis_ValuePreviousGet(PlayerArg player, MouseElement element) {
    if (!HasMouse(player))
        return 0;
    if (MouseElement_IsButton(element))
        return ReadButton(element, Touch::PointerWasHeld, Mouse::WasHeld) ? 1 : 0;
    return ReadAxis(element, Mouse::PreviousMotion(), Mouse::PreviousWheel());
}

bool Controls::JoystickButton_PressedGet(PlayerArg player, JoystickElement element) {
    const Gamepad* pad = PadOf(player, "JoystickButton_Pressed(): Player is null!");
    return pad && pad->buttons.WentDown(static_cast<GamepadButton>(element));
}

bool Controls::JoystickButton_ReleasedGet(PlayerArg player, JoystickElement element) {
    const Gamepad* pad = PadOf(player, "JoystickButton_Released(): Player is null!");
    return pad && pad->buttons.WentUp(static_cast<GamepadButton>(element));
}

bool Controls::JoystickButton_HoldGet(PlayerArg player, JoystickElement element) {
    const Gamepad* pad = PadOf(player, "JoystickButton_Hold(): Player is null!");
    return pad && pad->buttons.IsHeld(static_cast<GamepadButton>(element));
}

// A button element reads 0 here, unlike a mouse button in MouseAxis_ValueGet().
float Controls::JoystickAxis_ValueGet(PlayerArg player, JoystickElement element) {
    const Gamepad* pad = PadOf(player, "JoystickAxis_Hold(): Player is null!");
    return pad && JoystickElement_IsAxis(element) ? pad->Axis(ToAxis(element)) : 0;
}

float Controls::JoystickAxis_ValuePreviousGet(PlayerArg player, JoystickElement element) {
    const Gamepad* pad = PadOf(player, "JoystickAxis_Hold(): Player is null!");
    return pad && JoystickElement_IsAxis(element) ? pad->PreviousAxis(ToAxis(element)) : 0;
}

bool Controls::PickStickAxis_Joystick(PlayerArg player, JoystickElement xElement, JoystickElement yElement,
                                      JoystickElement& pickedElement) {
    return PickStickAxis(JoystickAxis_ValueGet, player, xElement, yElement, pickedElement);
}

// The dead zone applies to scaled motion: along axisX alone, 16 pixels give exactly 0.8 and are
// still refused.
bool Controls::PickStickAxis_Mouse(PlayerArg player, MouseElement xElement, MouseElement yElement,
                                   MouseElement& pickedElement) {
    return PickStickAxis(MouseAxis_ValueGet, player, xElement, yElement, pickedElement);
}

// Depends on the enum's order. A value that neither this nor MouseElement_IsAxis() accepts is no
// real element, and MouseElementName() relies on that before it indexes its table.
bool Controls::MouseElement_IsButton(MouseElement element) {
    return element >= MouseElement::LeftButton && element <= MouseElement::MiddleButton;
}

bool Controls::MouseElement_IsAxis(MouseElement element) {
    return element > MouseElement::MiddleButton && element < MouseElement::Count;
}

// DPadRight is the border between buttons and axes; a button added after it would be taken for an
// axis unless both tests move along.
bool Controls::JoystickElement_IsButton(JoystickElement element) {
    return element >= JoystickElement::ButtonDown && element <= JoystickElement::DPadRight;
}

bool Controls::JoystickElement_IsAxis(JoystickElement element) {
    return element > JoystickElement::DPadRight && element < JoystickElement::Count;
}

} // namespace Brivo
