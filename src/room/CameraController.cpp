/*
 * Eases the game camera toward the place last asked for. SetPosition records the place, its speed
 * and its cursor wish; each Update then clears the offsets, lets RunPlace fill them for the
 * current place, and moves the camera a share of the way to the place's transform plus the
 * offsets. The easing also measures how far is left, which IsCameraNearPositionAndAngle answers
 * from. Disable reasons stop the whole of Update, while a dialogue or menu stops just the looking
 * about.
 */
#include "room/CameraController.h"

#include "charms/PowerupScript.h"
#include "charms/PowerupTriggerAnimController.h"
#include "debug/CameraDebug.h"
#include "engine/render/Light.h"
#include "framework/CameraGame.h"
#include "framework/ClassExtensions.h"
#include "framework/PlatformMaster.h"
#include "framework/Tick.h"
#include "input/VirtualCursors.h"
#include "room/PlayerScript.h"
#include "ui/DialogueScript.h"
#include "ui/ScreenMenuScript.h"

namespace {

constexpr float DOLLY_ZOOM_DEFAULT_FOV = 60;
/// The share of the way to its target that the camera covers per second.
constexpr float kEasing = 10;

/// Whether a place wants the cursor; nothing if it leaves that to others.
std::optional<bool> CursorAt(CameraPositionKind kind) {
    using enum CameraPositionKind;
    switch (kind) {
    // With a screen menu open, Free leaves the cursor to others.
    case Free: return ScreenMenuScript::IsEnabled() ? std::nullopt : std::optional(false);
    case Slot_Fixed:
    case SlotCoinPlate_Fixed:
    case Store:
    case Drawer0:
    case Drawer1:
    case Drawer2:
    case Drawer3:
    case MenuDrawer_Menu:
    case terminal: return true;
    case RewardBox:
    case RoomTopView:
    case DurizoTicketsMachine:
    case doorEndingScene: return false;
    default: return std::nullopt;
    }
}

/// The same angle, within half a turn of another.
float NextTo(float angle, float other) {
    // For 350 next to 10 this gives -10, so the camera turns 20 degrees rather than 340. It
    // corrects one turn at most.
    if (angle > other + 180)
        angle -= 360;
    return angle < other - 180 ? angle + 360 : angle;
}

void RemoveOne(std::vector<std::string>& reasons, std::string_view reason) {
    // One match goes, and a reason that is not there is ignored.
    if (const auto found = std::ranges::find(reasons, reason); found != reasons.end())
        reasons.erase(found);
}

} // namespace

void CameraController::SetPosition(PositionKind kind, bool instant, float lerpSpeedMultiplier) {
    CameraController& rig = *instance;
    rig.positionKind = kind;
    rig.lerpSpeedMultiplier = lerpSpeedMultiplier;

    // A kind without a transform keeps the earlier target, although positionKind has already
    // changed.
    if (Transform* place = rig.Place(kind))
        rig.targetTransform = place;
    else
        Log::Error("CameraController.SetPosition(): Unhandled PositionKind");
    if (const std::optional<bool> cursor = CursorAt(kind))
        VirtualCursors::CursorDesiredVisibilitySet(PLAYER_INDEX, *cursor);
    if (kind == PositionKind::Free)
        rig.BringPlayerToFreeCamera();
    SlotMachineLookingOnSides_Reset();

    if (instant) {
        rig.myCamera->transform->SetPosition(rig.targetTransform->Position());
        rig.myCamera->transform->SetRotation(rig.targetTransform->Rotation());
    }
}

// True without a rig, so nobody waits in vain. The distances date from the last easing, so right
// after SetPosition they still tell of the earlier place.
bool CameraController::IsCameraNearPositionAndAngle(float magnitude) {
    return !instance ||
           (instance->eulersDifferenceMagnitude < magnitude && instance->positionDifferenceMagnitude < magnitude);
}

void CameraController::DisableReason_Add(std::string_view reason) {
    if (instance && std::ranges::count(instance->disableReasons, reason) == 0)
        instance->disableReasons.emplace_back(reason);
}

void CameraController::DisableReason_Remove(std::string_view reason) {
    if (instance)
        RemoveOne(instance->disableReasons, reason);
}

void CameraController::ScreenMenuIgnore_SetReason(std::string_view reason) {
    if (instance)
        instance->screenMenuIgnorePresence_Reasons.emplace_back(reason);
}

void CameraController::ScreenMenuIgnore_RemoveReason(std::string_view reason) {
    if (instance)
        RemoveOne(instance->screenMenuIgnorePresence_Reasons, reason);
}

void CameraController::SetFreeCameraRotation(Vec3 eulers) {
    instance->freeCameraRotation = eulers;
    instance->Place(PositionKind::Free)->SetEuler(eulers);
}

void CameraController::SetFreeCameraRotation_ToCamera() {
    SetFreeCameraRotation(CameraGame::list.front()->transform->Euler());
}

void CameraController::ResetFreeCameraAtSlot(bool resetPlayerAsWell) {
    CameraController& rig = *instance;
    rig.freeCameraRotation = {15, 0, 0};
    rig.Place(PositionKind::Free)->SetPosition(rig.freeCameraTransformStartingPosition);
    rig.Place(PositionKind::Free)->SetEuler(rig.freeCameraTransformStartingRotation);
    if (resetPlayerAsWell)
        rig.BringPlayerToFreeCamera();
}

void CameraController::Awake() {
    instance = this;
    myCamera = CameraGame::firstInstance;

    // An empty default means the first rig: it takes the value from RenderSettings, and later rigs
    // reuse what it stored.
    fogStartDist_Default = fogStartDist = fogStartDist_Default.value_or(RenderSettings::fogStartDistance);
    fogEndDist_Default = fogEndDist = fogEndDist_Default.value_or(RenderSettings::fogEndDistance);
    ApplyFog();
}

void CameraController::Start() {
    Transform* freeCamera = Place(PositionKind::Free);
    // Another place asked for before Start keeps its own target.
    if (positionKind == PositionKind::Free)
        targetTransform = freeCamera;
    freeCameraTransformStartingPosition = freeCamera->Position();
    freeCameraTransformStartingRotation = freeCamera->Euler();
}

void CameraController::Update() {
    // Returning here also leaves _canFreeLook and the measured distances at their last values.
    if (!PlatformMaster::initialized || !Tick::IsGameRunning() || CameraDebug::IsEnabled() || HasDisabledReasons())
        return;

    _canFreeLook = false;
    offsetPosition = offsetEulers = Vec3(0);
    // Taken before NormalizeSpeed, so the first frame uses the speed given: 0.02 s at speed 2
    // covers 0.02 * 10 * 2 = 0.4 of the way.
    const float share = Tick::Time() * kEasing * lerpSpeedMultiplier;
    NormalizeSpeed();
    if (positionKind != PositionKind::Slot_Fixed)
        SlotMachineLook_Set(Side::undefined);

    // Without input the offsets stay 0 and the camera still eases to the bare place.
    const float turnFactor = TakesInput() ? RunPlace() : 1;
    if (targetTransform) {
        EaseAngles(share * turnFactor);
        EasePosition(share);
    }
}

Transform* CameraController::Place(PositionKind kind) const {
    // A negative kind becomes a huge index and fails the bound, giving null.
    const auto index = static_cast<size_t>(kind);
    return index < places.size() ? places[index].Get() : nullptr;
}

void CameraController::BringPlayerToFreeCamera() const {
    // Just x and z are copied below, so the player keeps their height.
    const Vec3 eye = Place(PositionKind::Free)->Position();
    SetX(PlayerScript::instanceP1->transform, eye.x);
    SetZ(PlayerScript::instanceP1->transform, eye.z);
}

void CameraController::NormalizeSpeed() {
    const PowerupScript* animated =
        PowerupTriggerAnimController::HasAnimations() ? PowerupTriggerAnimController::GetAnimatedPowerup() : nullptr;
    // A charm's animation freezes the speed, except a skeleton's.
    if (!PowerupTriggerAnimController::HasAnimations() ||
        (animated && animated->archetype == PowerupArchetype::skeleton))
        lerpSpeedMultiplier = MoveTowards(lerpSpeedMultiplier, 1, lerpSpeedNormalizationSpeed * Tick::Time());
    // Once the speed is back at 1, a rate set for this move ends with it. A start from 0 at the
    // default rate of 3 gets there in a third of a second.
    if (lerpSpeedMultiplier == 1)
        lerpSpeedNormalizationSpeed = lerpSpeedNormalizationSpeed_Default;
}

bool CameraController::TakesInput() const {
    return !DialogueScript::IsEnabled() &&
           (!ScreenMenuScript::IsEnabled() || !screenMenuIgnorePresence_Reasons.empty());
}

float CameraController::RunPlace() {
    using enum CameraPositionKind;
    switch (positionKind) {
    case Free: return FreeLook(ReadLookInput());
    case Slot_Fixed: return LookFromSeat(ReadLookInput());
    case SlotCoinPlate_Fixed:
    case WcPiss:
    case WcPoop: LookAround(ReadLookInput()); return 2;
    case ATM:
    case Store: LookAround(ReadLookInput()); return 1;
    case TrapDoor:
        // Drawn afresh each frame around the place, so the shaking does not drift.
        offsetPosition = {Random::Range(-0.1f, 0.1f), Random::Range(-0.1f, 0.1f), Random::Range(-0.1f, 0.1f)};
        return 1;
    case Falling: Fall(); return 1;
    default:
        // Every other place holds the view still; these are no places at all.
        if (positionKind == MenuDrawer_PowerupsInfo || ToInt(positionKind) < 0 || positionKind >= Count)
            Log::Error("CameraController.Update(): Unhandled PositionKind: {}", positionKind);
        return 1;
    }
}

void CameraController::EaseAngles(float share) {
    Vec3 target = targetTransform->Euler() + offsetEulers;
    Vec3 current = myCamera->transform->Euler();
    for (int axis = 0; axis < 3; ++axis) {
        target[axis] = Repeat(target[axis], 360);
        current[axis] = NextTo(current[axis], target[axis]);
    }
    myCamera->transform->SetEuler(Lerp(current, target, share));

    // Measured from the angles before this frame's turn, whereas EasePosition measures after its
    // move.
    const float difference = glm::distance(current, target);
    eulersDifferenceMagnitude = difference > 180 ? 360 - difference : difference;
}

void CameraController::EasePosition(float share) {
    Transform& camera = *myCamera->transform;
    Vec3 target = targetTransform->Position() + offsetPosition;
    // At 60 degrees nothing is added; at 85 with the divider 25 the target lies (85 - 60) / 25 = 1
    // unit further forward. The forward direction is already this frame's, as EaseAngles ran
    // first.
    if (dollyZoomEnabled && positionKind != PositionKind::Slot_Fixed)
        target += camera.Forward() * ((myCamera->myCamera->fieldOfView - DOLLY_ZOOM_DEFAULT_FOV) / dollyZoomDivider);

    camera.SetPosition(glm::mix(camera.Position(), target, share));
    positionDifferenceMagnitude = glm::distance(camera.Position(), target);
}
