/*
 * Counts taps on the glass and turns the 666th into forced luck. Update asks IsMouseOver only
 * after a press, and a hit there stores the point where Tap spawns its effect, so Tap relies on
 * that call having succeeded. Taps are ignored while trigger animations are pending or the main
 * menu is enabled.
 */
#include "slot/ScreenColliderController.h"

#include "charms/PowerupTriggerAnimController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/CameraGame.h"
#include "framework/Pool.h"
#include "framework/Sound.h"
#include "input/Controls.h"
#include "input/VirtualCursors.h"
#include "slot/SlotMachineScript.h"
#include "ui/MainMenuScript.h"

bool ScreenColliderController::IsMouseOver() {
    if (!VirtualCursors::IsCursorVisible(0))
        return false;
    const Camera* gameCamera = CameraGame::firstInstance->myCamera;
    // The cursor is measured from the centre, so adding 0.5 turns its 0 into the middle of the
    // viewport.
    const Vec2 point =
        VirtualCursors::CursorPositionNormalizedCenteredGet_ReferenceResolution(0, gameCamera->PixelSize()) + 0.5f;

    // The machine's aim boxes, which reach round all of it, lie in front of the glass.
    std::array<RaycastHit, 10> hits;
    const int count = Physics::Raycast(gameCamera->ViewportPointToRay(point), hits, 100);
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        if (hit.collider->gameObject == gameObject) {
            _mouseOverPosition = hit.point;
            return true;
        }
    }
    return false;
}

void ScreenColliderController::Update() {
    if (PowerupTriggerAnimController::HasAnimations() || MainMenuScript::IsEnabled())
        return;
    if (Controls::ActionButton_PressedGet(0, InputAction::menuSelect) && IsMouseOver())
        Tap();
}

void ScreenColliderController::Tap() {
    // Taps 1 to 665 call ForceNextLuck_Reset; the 666th adds 3 instead and starts the count over.
    const bool lucky = ++clicksCount == clicksCountLuckValue;
    if (lucky) {
        SlotMachineScript::instance->ForceNextLuck_Add(3);
        RefreshClickCounts();
    } else {
        SlotMachineScript::instance->ForceNextLuck_Reset();
    }
    Spawn::FromPool(kTapEffect, _mouseOverPosition, Pool::instance->transform);
    CameraGame::Shake(0.5f);
    Sound::Play("SoundSlotMachineScreenTick", 1, Random::Range(0.9f, 1.1f) - (lucky ? 0.5f : 0));
}
