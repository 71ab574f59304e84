/*
 * Bridges SDL's game controllers to the engine's input events. An added device is opened and kept
 * under its instance id, the same id that later events and Rumble use to name it. Button and axis
 * events are translated directly, without a look at the open pads. The constructor and destructor
 * start and stop SDL's controller subsystem around the life of those pads.
 */
#include "engine/devices/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// No stick returns exactly to its centre. Without this a pad lying on the desk would count as being played.
constexpr float kDeadZone = 0.2f;

/// In the order of GamepadButton.
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// An entry's index becomes the GamepadButton, so table and enum must grow together.
static_assert(std::size(kButtons) == static_cast<std::size_t>(GamepadButton::Count));
// TranslateAxis casts SDL's axis number directly, which needs both enums to run in step.
static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == static_cast<int>(GamepadAxis::RightTrigger));

GamepadAxisEvent TranslateAxis(const SDL_ControllerAxisEvent& event) {
    const auto axis = static_cast<GamepadAxis>(event.axis);
    const bool pointsDown = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
    // SDL counts stick y downward, so it is negated here. The negation happens in int, so -32768
    // does not overflow; the clamp below trims the slight excess over 1.
    const float raw = static_cast<float>(pointsDown ? -event.value : event.value) / SDL_JOYSTICK_AXIS_MAX;
    // What lies beyond the dead zone is stretched over the full range, so there is no jump at its
    // edge: 0.1 gives 0, 0.6 gives 0.5 and 1 gives 1.
    const float magnitude = std::clamp((std::abs(raw) - kDeadZone) / (1 - kDeadZone), 0.0f, 1.0f);
    return {event.which, axis, std::copysign(magnitude, raw)};
}

Uint16 MotorSpeed(float level) {
    // The level must lie between 0 and 1, or the result would not fit. A level of 1 gives 65535.
    return static_cast<Uint16>(level * SDL_MAX_UINT16);
}

} // namespace

struct SdlGamepads::OpenPad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
};

SdlGamepads::SdlGamepads() {
    // With labels off SDL reports buttons by where they sit, which is what South, East and the
    // others stand for.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Where this fails no pad is ever reported, and the game is played without one.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlGamepads::~SdlGamepads() {
    // The controllers must be closed while the subsystem still runs. Left to the member's own
    // destruction, they would close after it had quit.
    pads_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // In this event which is a device index; in the others it is the instance id. The id is
        // therefore fetched from the opened controller.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            pads_[id] = std::make_unique<OpenPad>(OpenPad{{controller, SDL_GameControllerClose}});
            events.emplace_back(GamepadPlugEvent{id, true});
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Erasing the entry closes the controller through its deleter.
        pads_.erase(event.cdevice.which);
        events.emplace_back(GamepadPlugEvent{event.cdevice.which, false});
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // A button that the table does not list is dropped.
        if (const auto* found = std::ranges::find(kButtons, event.cbutton.button); found != std::end(kButtons)) {
            const auto button = static_cast<GamepadButton>(found - kButtons);
            events.emplace_back(GamepadButtonEvent{event.cbutton.which, button, event.cbutton.state == SDL_PRESSED});
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis < static_cast<int>(GamepadAxis::Count))
            events.emplace_back(TranslateAxis(event.caxis));
        break;
    default: break;
    }
}

void SdlGamepads::Rumble(int id, float left, float right, float seconds) {
    if (const auto found = pads_.find(id); found != pads_.end()) {
        // SDL wants milliseconds, so 0.25 seconds becomes 250.
        SDL_GameControllerRumble(found->second->controller.get(), MotorSpeed(left), MotorSpeed(right),
                                 static_cast<Uint32>(seconds * 1000));
    }
}

} // namespace engine
