/*
 * Switches the beacon's light on, then runs one second of alarm trigger, sound and ringing flag
 * before returning the animator to idle.
 */
#include "room/AlarmRewardBox.h"

#include "engine/animation/Animator.h"
#include "framework/Sound.h"

void AlarmRewardBox::AlarmRing() {
    if (!instance)
        return;
    LightFlashOn();
    instance->StartRoutine(instance->Ring());
}

Routine AlarmRewardBox::Ring() {
    _ringing = true;
    myAnimator->SetTrigger("alarm");
    Sound::Play3D("SoundRewardBoxAlarm", transform->Position(), 20);
    co_await Seconds(1);
    myAnimator->SetTrigger("idle");
    _ringing = false;
}
