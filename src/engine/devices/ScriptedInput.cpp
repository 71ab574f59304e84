/*
 * Queues made-up events and hands them over in the order sent at the next Poll, while rumble
 * commands are recorded by pad.
 */
#include "engine/devices/ScriptedInput.h"

namespace engine {

void ScriptedInput::Send(InputEvent event) {
    pending_.push_back(std::move(event));
}

void ScriptedInput::TapKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void ScriptedInput::MoveMouseTo(Vec2 position) {
    Send(MouseMoveEvent{position, position - mousePosition_});
    // The next move measures its motion from here.
    mousePosition_ = position;
}

void ScriptedInput::Click(MouseButton button) {
    MouseDown(button);
    MouseUp(button);
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void ScriptedInput::Rumble(int gamepadId, float left, float right, float seconds) {
    lastRumble[gamepadId] = {left, right, seconds};
}

} // namespace engine
