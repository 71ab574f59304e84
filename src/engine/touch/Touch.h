#pragma once

#include "engine/core/Math.h"

#include <string_view>

/// Named buttons and axes, fed by the controls on the screen (TouchControls.h) and by desktop devices alike.
///
/// | Name                                 | Desktop                                          |
/// |--------------------------------------|--------------------------------------------------|
/// | "Horizontal", "Vertical"             | W A S D, arrows, left stick; only while walking  |
/// | "CameraHorizontal", "CameraVertical" | the captured mouse, right stick                  |
/// | "ClickBtn"                           | left click; also a tap anywhere unless walking   |
/// | "SettingsBtn"                        | Esc                                              |
/// | "BackBtn"                            | Esc, right click                                 |
/// | "StartBtn"                           | click or tap, Return                             |
/// | "ResetLookBtn"                       | R                                                |
///
/// "Walking" is while a TouchStick is usable.
namespace engine::Touch {

/// Whether the button went down in this frame. An unknown name is never down.
bool ButtonDown(std::string_view name);
bool ButtonHeld(std::string_view name);
/// A stick's deflection from -1 to 1, or a pad's motion in this frame. Right and up are positive.
float Axis(std::string_view name);

/// The primary pointer is the mouse, or the latest finger that no control took. Screen pixels, y up.
Vec2 PointerPosition();
/// Whether its button went down in this frame. A finger presses a moment after it lands, once hovering has caught up.
bool PointerDown();
bool PointerHeld();
/// Whether it was held in the frame before, and whether it was let go since.
bool PointerWasHeld();
bool PointerUp();

/// Reads the devices and works the controls. Called by the frame loop.
void Update();

} // namespace engine::Touch
