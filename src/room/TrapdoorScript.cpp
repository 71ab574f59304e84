/*
 * Plays the trapdoor's shake or opening, each with its animation trigger, sound and controller
 * vibration. SetAnimation passes the request on to the current instance, which must exist.
 */
#include "room/TrapdoorScript.h"

#include "engine/animation/Animator.h"
#include "framework/Sound.h"
#include "input/Controls.h"
#include "room/CameraController.h"

void TrapdoorScript::SetAnimation(AnimationKind kind) {
    if (kind == AnimationKind::Shake)
        instance->Shake();
    else if (kind == AnimationKind::Open)
        instance->Open();
}

void TrapdoorScript::Awake() {
    instance = this;
    animator = gameObject->GetInChildren<Animator>();
}

void TrapdoorScript::Shake() {
    animator->SetTrigger(ANIM_SHAKE);
    Sound::Play("SoundTrapdoorShake", 1, Random::Range(0.9f, 1.1f));
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_MOMENT_IMPACT);
    // The exchange returns the old flag, so the heartbeat comes with this trapdoor's first shake
    // and not with later ones.
    if (!std::exchange(heartbeatScarePlayed, true))
        CameraController::HeartbeatPlay_Default();
}

void TrapdoorScript::Open() {
    animator->SetTrigger(ANIM_OPEN);
    Sound::Play("SoundTrapdoorOpen");
    Controls::VibrationSet_PreferMax(0, Controls::VIBRATION_MOMENT_IMPACT_STRONG);
}
