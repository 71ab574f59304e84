/*
 * Declares the beacon, reached through static calls on its one instance; ringing tolerates a
 * missing instance, while the light switches need one.
 */
#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
}

/// The beacon on the reward box.
class AlarmRewardBox : public Component {
public:
    static void AlarmRing();
    static bool IsRinging() { return instance && instance->_ringing; }

    // For the events of its animation.
    static void LightFlashOn() { instance->light->SetActive(true); }
    static void LightFlashOff() { instance->light->SetActive(false); }

    static inline Ref<AlarmRewardBox> instance;

    Ref<Animator> myAnimator;
    Ref<GameObject> light;

protected:
    void Awake() override { instance = this; }
    // Starts dark, whatever state the scene gave the light.
    void Start() override { LightFlashOff(); }

private:
    Routine Ring();

    bool _ringing = false;
};
