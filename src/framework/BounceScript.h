#pragma once

#include "framework/Prelude.h"

namespace Brivo {

/// Wobbles its object's scale. It disables itself once both the amplitude and the frequency have decayed to 0.
class BounceScript : public Component {
public:
    /// Wakes the bounce, and raises its amplitude to `force` if that is more.
    void SetBounceScale(float force);
    /// Wakes the bounce, and sets its frequency.
    void SetBouncesPerSecond(float frequency);
    void SetBounceScaleDecaySpeed(float decaySpeed) { additionalScaleDecay = decaySpeed; }
    void SetBouncesPerSecondDecaySpeed(float decaySpeed) { frequencyDecay = decaySpeed; }
    void ResetBounceFrequency() { bouncesPerSecond = _bouncesPerSecondResetValue; }

    Vec3 baseScale{1};
    /// How much each axis takes part.
    Vec3 applicationMultiplier{1};
    bool pausable = true;
    bool resetOnEnable = true;
    /// Takes its phase from the game's clock, so that bounces keep step with each other.
    bool syncTime = false;
    float passedTime = 0;
    /// The amplitude, and how much of it is lost per second.
    float additionalScale = 0.1f;
    float additionalScaleDecay = 0;
    float bouncesPerSecond = 4;
    bool frequencyResets = true;
    float frequencyDecay = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _additionalScaleResetValue = 0;
    float _bouncesPerSecondResetValue = 0;
};

} // namespace Brivo
