// What the rig does to frighten the player: the stares into pit and ceiling, the heartbeat and the fall.

#include "engine/render/Light.h"
#include "framework/CameraGame.h"
#include "framework/ClassExtensions.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "room/CameraController.h"

namespace {

constexpr std::string_view FOV_EXTRA_TAG_LOOK_UP_DOWN = "LUDS";
/// Degrees per second by which a stare warps the view.
constexpr float CAM_FOV_SPD = 5;
constexpr float kStaringPitch = 65;

constexpr float deathCameraGravity = 24;
// Negative because it is a velocity along the upward axis. From rest it is reached after 32 / 24,
// about 1.3 seconds.
constexpr float deathMaxFallSpeed = -32;

bool IsInMiddleOfRoom(Vec3 position) {
    return std::abs(position.x) < 2 && std::abs(position.z) < 2;
}

} // namespace

// Both stares write the same view tag, which works because the pitch can pass only one of the two
// limits at a time. Leaving a stare resets its timer, so the waiting starts afresh.
void CameraController::LookUpDown_ScaryRoutine() {
    CameraController& rig = *instance;
    const float pitch = rig.freeCameraRotation.x;
    const bool underShaft = IsInMiddleOfRoom(rig.myCamera->transform->Position()) || rig.nowIgnorePositionForLookingUp;

    if (pitch > kStaringPitch)
        rig.StareDown();
    else
        rig.lookDown_Timer = rig.lookDownFov = 0;

    if (pitch < -kStaringPitch && underShaft)
        rig.StareUp();
    else
        rig.ForgetStaringUp();
    CameraGame::FieldOfViewExtraDecaySpeedSet(FOV_EXTRA_TAG_LOOK_UP_DOWN, 15);
}

// Nothing happens for half a second; then the view widens for 6 seconds up to 30 degrees. The
// exchange tests and sets the flag in one step, so the sound does not repeat on later frames.
void CameraController::StareDown() {
    lookDown_Timer += Tick::Time();
    if (lookDown_Timer > 0.5f) {
        lookDownFov = std::min(lookDownFov + CAM_FOV_SPD * Tick::Time(), 30.0f);
        if (!std::exchange(lookdDown_ScarySoundPlayed, true))
            Sound::Play3D(Util::Choose({"SoundScaryPit1", "SoundScaryPit2", "SoundScaryPit3"}), {0, -2.5f, 0}, 30);
    }
    CameraGame::FieldOfViewExtraSet(FOV_EXTRA_TAG_LOOK_UP_DOWN, lookDownFov);
}

void CameraController::StareUp() {
    lookUp_Timer += Tick::Time();
    if (lookUp_Timer > 1) {
        // From here on the stare holds even if the player walks out from under the middle, until
        // the pitch drops back.
        nowIgnorePositionForLookingUp = true;
        lookUpFov = std::min(lookUpFov + CAM_FOV_SPD * Tick::Time(), 20.0f);
    }
    if (lookUp_Timer > 2 && !std::exchange(lookdUp_ScarySoundPlayed, true))
        Sound::Play3D("SoundScaryCeiling", {0, 15, 0}, 30);
    // Negative, so looking up narrows the view where looking down widens it.
    CameraGame::FieldOfViewExtraSet(FOV_EXTRA_TAG_LOOK_UP_DOWN, -lookUpFov);
}

void CameraController::ForgetStaringUp() {
    lookUp_Timer = lookUpFov = 0;
    nowIgnorePositionForLookingUp = false;
}

// The speed is zero or negative, and so is the limit, so their quotient is a share from 0 to 1 and
// the shake grows to 4.
void CameraController::Fall() {
    CameraGame::Shake(deathFallSpeed / deathMaxFallSpeed * 4);
    deathFallSpeed = std::max(deathFallSpeed - deathCameraGravity * Tick::Time(), deathMaxFallSpeed);
    const float drop = -deathFallSpeed * Tick::Time();
    deathCameraY -= drop;
    SetY(Place(PositionKind::Falling), deathCameraY);

    // Fog is measured from the camera, so taking off the drop keeps it at the same depth for a
    // view straight down.
    fogStartDist -= drop;
    fogEndDist -= drop;
    ApplyFog();
}

void CameraController::ApplyFog() const {
    RenderSettings::fogStartDistance = fogStartDist;
    RenderSettings::fogEndDistance = fogEndDist;
}

void CameraController::HeartbeatPlay(int n, float speed) {
    if (!instance)
        return;
    // A beat still running is ended first, or the two would sound over each other.
    HeartbeatStop();
    instance->heartbeat = instance->StartRoutine(Heartbeat(n, speed));
}

void CameraController::HeartbeatStop() {
    if (instance)
        instance->heartbeat.Stop();
}

// Volume falls evenly and shake by its square: of 4 beats the first has volume 1 and shake 1.6,
// the third 0.5 and 0.4. Speed shortens only the pause between beats and must be above zero. No
// beats means no pass, and so no division by zero.
Routine CameraController::Heartbeat(int beats, float speed) {
    for (int left = beats; left > 0; --left) {
        const float volume = static_cast<float>(left) / static_cast<float>(beats);
        Sound::Play("SoundHeartBeat1", volume);
        CameraGame::Shake(4 * volume * volume / 2.5f);
        co_await Seconds(0.175f);
        Sound::Play("SoundHeartBeat2", volume);
        co_await Seconds(0.75f / speed);
    }
}
