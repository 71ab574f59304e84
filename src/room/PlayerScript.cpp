/*
 * Walks the body through the room by turning stick input into a rigid body velocity. Awake records
 * the body in its player slot and in the shared list, and OnDestroy takes it out of both. Update
 * decides each frame whether walking is allowed: if so, it sets the velocity itself and times the
 * footsteps, and if not, it leaves the body to its drag.
 */
#include "room/PlayerScript.h"

#include "charms/PowerupTriggerAnimController.h"
#include "debug/CameraDebug.h"
#include "debug/ConsolePrompt.h"
#include "engine/physics/RigidBody.h"
#include "engine/touch/Touch.h"
#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "framework/Util.h"
#include "input/Controls.h"
#include "room/CameraController.h"
#include "run/GameplayMaster.h"

namespace {

constexpr float kTopSpeed = 6;
constexpr float kAcceleration = 128;
constexpr float kDeadZone = 0.1f;
/// Brings the body to rest when the player loses control of it in mid-stride.
constexpr float kCoastingDrag = 20;

/// Seconds between footsteps at top speed, and how much that varies.
constexpr float stepTimerMax = 0.5f;
constexpr float stepTimerRnd = 0.05f;

bool IsWalkingTime() {
    return Tick::IsGameRunning() && PlatformMaster::initialized &&
           GameplayMaster::GetGamePhase() == GamePhase::preparation;
}

Vec2 ReadStick() {
    return ConsolePrompt::ConsoleIsEnabled() ? Vec2(0) : Vec2(Touch::Axis("Horizontal"), Touch::Axis("Vertical"));
}

// A vector within the limit is returned as it is, so a zero vector is never normalized.
Vec3 Limited(Vec3 v, float length) {
    return glm::length(v) > length ? Normalized(v) * length : v;
}

} // namespace

PlayerExt* PlayerScript::GetMyPlayerExt() const {
    return Controls::GetPlayerByIndex(playerIndex);
}

// The index picks the slot, so playerIndex must be set before Awake runs and keep its value until
// OnDestroy.
Ref<PlayerScript>* PlayerScript::Slot() const {
    static constexpr std::array slots{&instanceP1, &instanceP2, &instanceP3, &instanceP4};
    return playerIndex >= 0 && playerIndex < std::ssize(slots) ? slots[playerIndex] : nullptr;
}

void PlayerScript::Awake() {
    if (Ref<PlayerScript>* slot = Slot())
        *slot = this;
    list.emplace_back(this);
    rb = gameObject->Get<RigidBody>();
}

void PlayerScript::OnDestroy() {
    // A later body with the same index may have taken the slot over, and its reference must
    // survive.
    if (Ref<PlayerScript>* slot = Slot(); slot && *slot == this)
        *slot = nullptr;
    std::erase_if(list, [this](const Ref<PlayerScript>& body) { return body == this || !body; });
}

void PlayerScript::Update() {
    const bool walkingTime = IsWalkingTime();
    if (walkingTime)
        PlayerExtChacheIt();
    const bool canWalk = walkingTime && !PowerupTriggerAnimController::HasAnimations() && !CameraDebug::IsEnabled();
    // While walking, the speed cap below does the braking, so drag is off. Otherwise nothing here
    // sets the velocity and drag wears it down.
    rb->drag = canWalk ? 0 : kCoastingDrag;
    if (!canWalk)
        return;

    const Vec2 stick = ReadStick();
    const float push = glm::length(stick);
    const Vec3 direction = Util::AxisToFpsVec3(stick, CameraController::GetTargetTransform()->Euler().y);
    // The cap grows with the push: a half-tilted stick allows a speed of 3, and a diagonal longer
    // than 1 still allows no more than 6. A released stick makes the cap 0, which stops the body
    // at once.
    rb->velocity = Limited(rb->velocity + direction * (Tick::Time() * kAcceleration), std::min(push, 1.0f) * kTopSpeed);

    if (push < kDeadZone)
        rb->velocity = Lerp(rb->velocity, Vec3(0), Tick::Time() * 50);
    else
        PlayFootsteps();
}

void PlayerScript::PlayFootsteps() {
    // The timer runs down in proportion to speed, so at half of top speed a 0.5 second interval
    // lasts a full second. It starts at 0, which makes the first step sound as soon as the body
    // walks.
    stepTimer -= glm::length(rb->velocity) / kTopSpeed * Tick::Time();
    if (stepTimer > 0)
        return;
    stepTimer = stepTimerMax + Random::Range(-stepTimerRnd, stepTimerRnd);
    const char* sound = Util::Choose({"SoundStep1", "SoundStep2", "SoundStep3"});
    Sound::Play3D(sound, transform->Position(), 10, 1, Random::Range(0.9f, 1.1f));
}
