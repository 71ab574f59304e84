/*
 * Finds out each frame whether the player points at a button, and colours its image to match.
 * Update keeps the answer of one ray cast in _mouseOver, which IsMouseOnMe hands out without
 * casting again. The highlight is separate: it follows hoveredColorTimer and the flash, so
 * pointing at a button doesn't light it until HoveredState_Set or HoverColor is called.
 */
#include "charms/TerminalButton.h"

#include "engine/canvas/Image.h"
#include "engine/physics/Physics.h"
#include "framework/CameraGame.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "room/AimCrossScript.h"

std::optional<Vec2> VisibleCursorPosition() {
    if (!VirtualCursors::IsCursorVisible(0, true))
        return std::nullopt;
    const Vec2 picture = CameraGame::firstInstance->myCamera->PixelSize();
    return VirtualCursors::CursorPositionNormalizedCenteredGet_ReferenceResolution(0, picture);
}

bool TerminalButton::IsMouseOver() const {
    const std::optional<Vec2> cursor = VisibleCursorPosition();
    if (!cursor && !AimCrossScript::IsEnabled())
        return false;
    // Shifts the centred position into the viewport's 0 to 1: (-0.5, 0.5) becomes (0, 1). With no
    // cursor, the ray goes through the middle.
    const Ray ray = CameraGame::firstInstance->myCamera->ViewportPointToRay(cursor.value_or(Vec2(0)) + 0.5f);
    std::array<RaycastHit, 10> hits;
    const int count = Physics::Raycast(ray, hits, 100);
    return std::any_of(hits.begin(), hits.begin() + count, [&](const RaycastHit& hit) {
        return hit.collider->gameObject == gameObject && hit.distance <= hits.front().distance;
    });
}

void TerminalButton::HoveredState_Set(bool state) {
    if (state && !_hovered)
        Controls::VibrationSet_PreferMax(0, 0.1f);
    _hovered = state;
    if (state)
        HoverColor();
}

void TerminalButton::Update() {
    if (!PlatformMaster::IsInitialized())
        return;
    _mouseOver = IsMouseOver();
    // Held at 0.15 while hovered, so the highlight outlasts the release by 0.15 seconds.
    if (!_hovered)
        hoveredColorTimer -= Tick::Time();
    // 1440 degrees a second make four flashes a second.
    const bool lit = hoveredColorTimer > 0 || (_flash && Util::AngleSin(Tick::PassedTime() * 1440) > 0);
    ImageRenderer->color = lit ? hoveredColor : nonHoveredColor;
}
