#pragma once

#include "engine/devices/Key.h"
#include "input/InputKind.h"

// The numbers of these enumerations are stored in the settings file.

namespace Brivo {

enum class InputAction {
    menuMoveUp,
    menuMoveDown,
    menuMoveRight,
    menuMoveLeft,
    menuSelect,
    menuSelectNoMouse,
    menuBack,
    menuAnswerYes,
    menuAnswerNo,
    menuPause,
    menuTabLeft,
    menuTabRight,
    menuEmptyAction1,
    cameraUp,
    cameraDown,
    cameraLeft,
    cameraRight,
    scrollUp,
    scrollDown,
    interact,
    moveUp,
    moveDown,
    moveLeft,
    moveRight,
    gameEmptyAction4,
    gameEmptyAction3,
    gameEmptyAction2,
    gameEmptyAction1,
    _COUNT,
    _UNDEFINED
};

/// The half of an axis that an action reads.
enum class InputActionRange { positive, negative };

using KeyboardElement = engine::Key;

enum class MouseElement {
    LeftButton,
    RightButton,
    MiddleButton,
    axisScrollWheelVertical,
    axisScrollWheelHorizontal,
    axisX,
    axisY,
    Count,
    Undefined
};

/// The four face buttons are named for where they sit.
enum class JoystickElement {
    ButtonDown,
    ButtonRight,
    ButtonLeft,
    ButtonUp,
    Start,
    Select,
    Home,
    LeftStickButton,
    RightStickButton,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    Count,
    Undefined
};

} // namespace Brivo
