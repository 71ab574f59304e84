#pragma once

#include "engine/devices/InputEvent.h"

#include <map>
#include <memory>

union SDL_Event;

namespace engine {

/// Keeps SDL's game controllers open while they are plugged in and turns their events into ours.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();

    /// Appends our form of `event` when it concerns a gamepad.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
    void Rumble(int id, float left, float right, float seconds);

private:
    struct OpenPad;
    std::map<int, std::unique_ptr<OpenPad>> pads_;
};

} // namespace engine
