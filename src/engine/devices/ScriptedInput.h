#pragma once

#include "engine/devices/InputEvent.h"

#include <map>

namespace engine {

/// Input made up by a program. Whatever is sent arrives at the start of the next frame.
class ScriptedInput final : public InputSource {
public:
    struct RumbleCommand {
        float left = 0;
        float right = 0;
        float seconds = 0;
    };

    void Send(InputEvent event);

    void KeyDown(Key key) { Send(KeyEvent{key, true}); }
    void KeyUp(Key key) { Send(KeyEvent{key, false}); }
    /// Presses and releases a key within one frame.
    void TapKey(Key key);

    /// Moves the mouse to a point of the screen.
    void MoveMouseTo(Vec2 position);
    /// Moves a captured mouse: there is motion, but the pointer stays where it is.
    void MoveMouseBy(Vec2 motion) { Send(MouseMoveEvent{mousePosition_, motion}); }
    void MouseDown(MouseButton button = MouseButton::Left) { Send(MouseButtonEvent{button, true}); }
    void MouseUp(MouseButton button = MouseButton::Left) { Send(MouseButtonEvent{button, false}); }
    /// Presses and releases a mouse button within one frame.
    void Click(MouseButton button = MouseButton::Left);

    void Poll(std::vector<InputEvent>& events) override;
    void CaptureMouse(bool captured) override { mouseCaptured = captured; }
    void ShowSystemCursor(bool shown) override { systemCursorShown = shown; }
    void Rumble(int gamepadId, float left, float right, float seconds) override;

    bool mouseCaptured = false;
    bool systemCursorShown = true;
    std::map<int, RumbleCommand> lastRumble; ///< By gamepad id.

private:
    std::vector<InputEvent> pending_;
    Vec2 mousePosition_{};
};

} // namespace engine
