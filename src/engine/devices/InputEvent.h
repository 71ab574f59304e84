#pragma once

#include "engine/core/Math.h"
#include "engine/devices/Key.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class MouseButton { Left, Right, Middle, Count };

/// Face buttons are named for where they sit, so that every make of pad reads alike.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Start,
    Select,
    Home,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

/// Sticks run from -1 to 1 with y up, triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class FingerPhase { Down, Moved, Up };

// Positions and motions are in screen pixels, from the lower left corner of the picture.

struct KeyEvent {
    Key symbol = Key::None;
    bool down = false;
    Key position = symbol; ///< The key that a US keyboard has in this place.
};

struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vec2 position{};
    Vec2 motion{};
    /// The pointer was put there for the engine, as when a captured mouse is let go; the player did not move it.
    bool warped = false;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = false;
};

struct WheelEvent {
    Vec2 notches{};
};

struct FingerEvent {
    int id = 0;
    FingerPhase phase = FingerPhase::Down;
    Vec2 position{};
};

struct GamepadPlugEvent {
    int id = 0;
    bool connected = false;
};

struct GamepadButtonEvent {
    int id = 0;
    GamepadButton button = GamepadButton::South;
    bool down = false;
};

struct GamepadAxisEvent {
    int id = 0;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
};

struct FocusEvent {
    bool focused = false;
};

struct QuitEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, FingerEvent,
                                GamepadPlugEvent, GamepadButtonEvent, GamepadAxisEvent, FocusEvent, QuitEvent>;

/// Where input comes from, and where the commands that travel back to the devices go.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// Appends everything that happened since the last call.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    /// Hides the mouse and keeps it in the window, or lets it go.
    virtual void CaptureMouse(bool captured) = 0;
    /// Shows or hides the desktop's own arrow over the window.
    virtual void ShowSystemCursor(bool shown) = 0;
    /// Runs a gamepad's motors at levels from 0 to 1 and stops them after `seconds`.
    virtual void Rumble(int gamepadId, float left, float right, float seconds) = 0;
};

} // namespace engine
