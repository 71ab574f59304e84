#pragma once

namespace Brivo {

/// A kind of device.
enum class InputKind { Noone, Keyboard, Mouse, Joystick };

} // namespace Brivo
