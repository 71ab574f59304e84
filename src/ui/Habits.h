#pragma once

#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "framework/Prelude.h"
#include "input/InputAction.h"

class MobileTouchPanel;

/// What all of the interface's boxes and menus do alike.
namespace Habits {

/// How long a menu ignores input after it has opened, so that the press that opened it chooses nothing.
inline constexpr float INPUT_DELAY = 0.5f;
/// How far a stick is pushed before a menu takes it for a step.
inline constexpr float kStickThreshold = 0.35f;

inline constexpr float SELECTED_ALPHA = 1;
inline constexpr float UNSELECTED_ALPHA = 0.25f;

// The pause menu goes before the dialogue box, and that before every other menu, so that the click which opens or
// closes a dialogue is never taken twice.
inline constexpr int kPauseMenuOrder = -30;
inline constexpr int kDialogueOrder = -20;
inline constexpr int kMenuControllerOrder = -10;

inline constexpr float kLightVibration = 0.1f;

void Vibrate(float level = 0.25f);
bool Pressed(InputAction action);
/// The menu stick or keys; right and up are positive.
Vec2 MenuAxes();
bool CursorIsVisible();
bool IsUnderCursor(const RectTransform& rect);
/// Null in a scene without one.
MobileTouchPanel* TouchPanel();
/// Whether the full game can be bought yet, rather than only wished for.
bool IsReleased();

/// The size of a box that holds the text with the usual margin.
Vec2 BoxSizeFor(const Text& text);
/// Moves part of the way there, by a rate per second.
void EaseToward(RectTransform& rect, Vec2 position, float rate);

} // namespace Habits
