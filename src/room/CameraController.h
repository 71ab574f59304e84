#pragma once

#include "framework/Prelude.h"
#include "room/CameraPositionKind.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brivo {
class CameraGame;
}

/// The camera rig. The game camera never jumps by itself: it eases toward the place that was last asked for, and each
/// place lets the player look about in its own way. Operations that change the view need a rig; the rest do without.
class CameraController : public Component {
public:
    using PositionKind = CameraPositionKind;
    enum class SlotMachineLookingSides { undefined, front, left, right };

    static constexpr int PLAYER_INDEX = 0;

    // Places

    /// The speed is the one to start at, and returns to 1: from 0 the move gathers pace, from 2 it slows down.
    static void SetPosition(PositionKind kind, bool instant, float lerpSpeedMultiplier);
    static PositionKind GetPositionKind() { return instance->positionKind; }
    static Transform* GetTargetTransform() { return instance->targetTransform; }
    /// How fast the speed of the present move returns to 1, per second.
    static void SetSpeedNormalizationSpeed(float normalizationSpeed) {
        instance->lerpSpeedNormalizationSpeed = normalizationSpeed;
    }

    static float GetEulersDifferenceMagnitude() { return instance ? instance->eulersDifferenceMagnitude : 0; }
    static float GetPositionDifferenceMagnitude() { return instance ? instance->positionDifferenceMagnitude : 0; }
    /// Whether the camera is within that many degrees and that many units of where it is going.
    static bool IsCameraNearPositionAndAngle(float magnitude);

    /// The camera holds still while any reason is set. A reason counts once, however often it is added.
    static void DisableReason_Add(std::string_view reason);
    static void DisableReason_Remove(std::string_view reason);
    static bool HasDisabledReasons() { return instance && !instance->disableReasons.empty(); }

    /// While any reason is set, the player can look about under a screen menu. Each must be removed as often as set.
    static void ScreenMenuIgnore_SetReason(std::string_view reason);
    static void ScreenMenuIgnore_RemoveReason(std::string_view reason);

    /// The dolly pushes the camera forward as its field of view widens.
    static void DollyZoomEnable(bool enable) { instance->dollyZoomEnabled = enable; }
    static bool DollyZoomIsEnabled() { return instance->dollyZoomEnabled; }
    static void DollyZoomDividerSet(float divider) { instance->dollyZoomDivider = divider; }

    // Looking while walking

    static bool CanFreeLook() { return instance && instance->_canFreeLook; }
    static void SetFreeCameraRotation(Vec3 eulers);
    static void SetFreeCameraRotation_ToCamera();
    static Vec3 GetFreeCameraRotation() { return instance->freeCameraRotation; }
    /// Puts the walking view back where a run starts, facing the slot machine.
    static void ResetFreeCameraAtSlot(bool resetPlayerAsWell);
    /// Warps the view of a player who stares into the pit or at the ceiling. Free look runs it every frame.
    static void LookUpDown_ScaryRoutine();

    // Looking from the slot machine's seat

    /// Also fills the slot menu with what can be reached on that side.
    static void SlotMachineLook_Set(SlotMachineLookingSides side);
    static SlotMachineLookingSides SlotMachineLook_Get();
    static void SlotMachineLookingOnSides_Reset();
    /// Away from the machine the side is undefined, which counts as at the sides.
    static bool SlotMachineLookingAtSides() { return SlotMachineLook_Get() != Side::front; }
    static bool SlotMachineLookingFrontOrUndefined() { return !SlotMachineLookingLeft() && !SlotMachineLookingRight(); }
    static bool SlotMachineLookingLeft() { return SlotMachineLook_Get() == Side::left; }
    static bool SlotMachineLookingRight() { return SlotMachineLook_Get() == Side::right; }

    // Dread

    static bool DeathFallDone() { return instance->deathCameraY <= deathFallMaxHeight; }
    /// Plays that many fading double beats, in place of any under way.
    static void HeartbeatPlay(int n, float speed);
    static void HeartbeatPlay_Default() { HeartbeatPlay(7, 2); }
    static void HeartbeatPlay_Slow() { HeartbeatPlay(5, 1); }
    static void HeartbeatStop();

    static inline Ref<CameraController> instance;

    /// The target of each place, by its value.
    std::array<Ref<Transform>, ToInt(PositionKind::Count)> places;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    using Side = SlotMachineLookingSides;

    struct LookInput {
        bool byMouse;
        /// The look axes, right and up.
        Vec2 axes;
        /// Its x scales pitch and its y yaw.
        Vec2 sensitivity;
        /// From the middle of the picture, within half its size.
        Vec2 pointer;
    };

    static constexpr float lerpSpeedNormalizationSpeed_Default = 3;
    static constexpr float deathFallMaxHeight = -34;

    /// Null for a value without a place.
    Transform* Place(PositionKind kind) const;
    void BringPlayerToFreeCamera() const;
    void NormalizeSpeed();
    bool TakesInput() const;
    LookInput ReadLookInput() const;
    /// Answers how many times faster than it moves the camera should turn.
    float RunPlace();
    void EaseAngles(float share);
    void EasePosition(float share);

    float FreeLook(const LookInput& input);
    void LookAround(const LookInput& input);
    void StareDown();
    void StareUp();
    void ForgetStaringUp();
    void Fall();
    void ApplyFog() const;
    static Routine Heartbeat(int beats, float speed);

    float LookFromSeat(const LookInput& input);
    // Each of these answers an offset of the view in degrees, right and down.
    Vec2 SteerSides(const LookInput& input);
    Vec2 SteerByTabs(int direction);
    Vec2 SteerByPointer(Vec2 pointer);
    Vec2 SteerByStick(Vec2 axes);
    /// One side further to the right for 1, to the left for -1.
    void TurnToward(int direction);

    /// The fog as the first rig found it, for later scenes to undo the fall's.
    static inline std::optional<float> fogStartDist_Default, fogEndDist_Default;

    Ref<CameraGame> myCamera;
    PositionKind positionKind = PositionKind::Free;
    Ref<Transform> targetTransform;
    std::vector<std::string> disableReasons, screenMenuIgnorePresence_Reasons;
    float lerpSpeedMultiplier = 1;
    float lerpSpeedNormalizationSpeed = lerpSpeedNormalizationSpeed_Default;
    Vec3 offsetPosition{0}, offsetEulers{0};
    float eulersDifferenceMagnitude = 0, positionDifferenceMagnitude = 0;
    bool dollyZoomEnabled = true;
    float dollyZoomDivider = 25;

    bool _canFreeLook = false;
    Vec3 freeCameraRotation{0};
    Vec3 freeCameraTransformStartingPosition{0}, freeCameraTransformStartingRotation{0};

    Side _slotMachineLookingOnSides = Side::undefined;
    /// Pointer and stick cannot change the side while either of these runs.
    float _SMLOS_DelayTimer = 0, _SMLOS_ForceDirectionPersistenceTimer = 0;
    /// The edge of the screen that the pointer was last seen at: -1, 1, or 0 for neither.
    int pointerEdge = 0;

    float lookDown_Timer = 0, lookUp_Timer = 0;
    float lookDownFov = 0, lookUpFov = 0;
    bool lookdDown_ScarySoundPlayed = false, lookdUp_ScarySoundPlayed = false;
    bool nowIgnorePositionForLookingUp = false;

    float deathCameraY = 6;
    float deathFallSpeed = 0;
    float fogStartDist = 0, fogEndDist = 0;
    RoutineHandle heartbeat;
};
