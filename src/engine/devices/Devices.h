#pragma once

#include "engine/devices/ButtonSet.h"
#include "engine/devices/InputEvent.h"

#include <array>
#include <span>
#include <string>

namespace engine {

namespace Devices {
/// Starts reading from `source` (which may be null) with nothing held. With `mouseIsFinger` the mouse is reported
/// as a finger that touches while the left button is down, and not as a mouse.
void Attach(InputSource* source, bool mouseIsFinger = false);
/// Takes in the events of a new frame.
void Update();
/// Whether the player has asked to close the window.
bool QuitRequested();
} // namespace Devices

/// Keys by the symbol that the player's layout prints on them. "Went" means in this frame.
namespace Keyboard {
bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
bool AnyWentDown();
/// Whether the key in the place that `key` has on a US keyboard is held, whatever the layout.
bool IsHeldAt(Key position);
/// This frame's typed text in UTF-8. Backspace, Return and Delete type '\b', '\n' and '\x7f'.
const std::string& TypedText();
} // namespace Keyboard

namespace Mouse {
bool IsHeld(MouseButton button);
bool WentDown(MouseButton button);
bool WentUp(MouseButton button);
/// Whether the button was held in the frame before.
bool WasHeld(MouseButton button);
bool AnyWentDown();
/// Screen pixels from the lower left of the picture. It stands still while the mouse is captured.
Vec2 Position();
/// Pixels moved in this frame, y up.
Vec2 Motion();
Vec2 PreviousMotion();
/// Notches turned in this frame: y away from the player, x to the right.
Vec2 Wheel();
Vec2 PreviousWheel();
/// Asks for the mouse to be hidden and kept in the window; granted while the window has the focus.
void SetCaptured(bool captured);
bool IsCaptured();
/// Shows or hides the desktop's own arrow, for a game that draws its own.
void SetSystemCursorShown(bool shown);
} // namespace Mouse

struct Finger {
    int id = 0;
    Vec2 position{};      ///< In screen pixels.
    Vec2 startPosition{}; ///< Where it came down.
    Vec2 motion{};        ///< In this frame.
    bool wentDown = false;
    bool wentUp = false; ///< Its last frame. A quick tap has both flags set.
};

namespace Touchscreen {
/// The fingers on the screen and those lifted in this frame, oldest first.
std::span<const Finger> Fingers();
/// Whether a finger has ever touched the screen, or the mouse stands in for one.
bool InUse();
} // namespace Touchscreen

/// The state of one gamepad.
struct Gamepad {
    using Axes = std::array<float, static_cast<std::size_t>(GamepadAxis::Count)>;

    int id = 0; ///< Stays the same for as long as the pad is plugged in.
    ButtonSet<GamepadButton> buttons{};
    Axes axes{};
    Axes previousAxes{};

    /// A stick or trigger at rest reads exactly 0.
    float Axis(GamepadAxis axis) const { return axes[static_cast<std::size_t>(axis)]; }
    float PreviousAxis(GamepadAxis axis) const { return previousAxes[static_cast<std::size_t>(axis)]; }
};

namespace Gamepads {
/// A rumble command lapses after this long unless it is renewed.
inline constexpr float kRumbleSeconds = 0.25f;

/// The connected pads in the order they were plugged in; valid for this frame.
std::span<const Gamepad> All();
/// The pad with this id, or null once it is unplugged; valid for this frame.
const Gamepad* Find(int id);
/// Runs the motors at levels from 0 to 1.
void Rumble(int id, float left, float right);
void StopRumble(int id);
} // namespace Gamepads

} // namespace engine
