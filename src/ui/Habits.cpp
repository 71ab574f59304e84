/*
 * Thin helpers through which menus and boxes read player 0's input, test what lies under the
 * pointer, and size or move their rectangles. They keep no state of their own, so a result holds
 * for the current frame.
 */
#include "ui/Habits.h"

#include "engine/touch/Touch.h"
#include "framework/CameraUiGlobal.h"
#include "framework/Master.h"
#include "framework/Tick.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "mobile/MobileTouchPanel.h"

namespace Habits {

void Vibrate(float level) {
    Controls::VibrationSet_PreferMax(0, level);
}

bool Pressed(InputAction action) {
    return Controls::ActionButton_PressedGet(0, action);
}

Vec2 MenuAxes() {
    return {Controls::ActionAxisPair_GetValue(0, InputAction::menuMoveRight, InputAction::menuMoveLeft),
            Controls::ActionAxisPair_GetValue(0, InputAction::menuMoveUp, InputAction::menuMoveDown)};
}

bool CursorIsVisible() {
    return VirtualCursors::IsCursorVisible(0, true);
}

bool IsUnderCursor(const RectTransform& rect) {
    // The cursor is put on the pointer in every frame.
    return rect.gameObject->IsActiveInHierarchy() && rect.ContainsScreenPoint(Touch::PointerPosition());
}

MobileTouchPanel* TouchPanel() {
    return CameraUiGlobal::instance ? CameraUiGlobal::instance->mobileTouchPanel.Get() : nullptr;
}

bool IsReleased() {
    return Master::instance->GAME_PUBLIC_STATE == Master::GamePublicState::released;
}

Vec2 BoxSizeFor(const Text& text) {
    Vec2 size = text.PreferredSize();
    // A width of zero or less sets no limit. Text preferring 300 by 50 that wraps at 200 gives a
    // box of 240 by 70.
    if (const float wrapsAt = text.rectTransform->SizeDelta().x; wrapsAt > 0)
        size.x = std::min(size.x, wrapsAt);
    return size + Vec2(40, 20);
}

void EaseToward(RectTransform& rect, Vec2 position, float rate) {
    // At rate 10 and a 0.02 s frame, a fifth of the remaining distance is covered, so the motion
    // slows as it nears.
    rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), position, rate * Tick::Time()));
}

} // namespace Habits
