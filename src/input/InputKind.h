#pragma once

/// A kind of device.
enum class InputKind { Noone, Keyboard, Mouse, Joystick };
