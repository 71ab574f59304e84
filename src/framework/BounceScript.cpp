/*
 * Swings an object's scale around baseScale. The setters enable the component, and Update then
 * applies decay and writes the scale. Awake records the starting values that later resets draw on.
 */
#include "framework/BounceScript.h"

#include "framework/Tick.h"
#include "framework/Util.h"

namespace Brivo {

void BounceScript::SetBounceScale(float force) {
    // Enabling comes first, since OnEnable may put the amplitude back to its starting value and
    // would wipe out a force stored before it.
    SetEnabled(true);
    additionalScale = std::max(additionalScale, force);
}

void BounceScript::SetBouncesPerSecond(float frequency) {
    SetEnabled(true);
    bouncesPerSecond = frequency;
}

void BounceScript::Awake() {
    _additionalScaleResetValue = additionalScale;
    _bouncesPerSecondResetValue = bouncesPerSecond;
}

void BounceScript::OnEnable() {
    if (resetOnEnable) {
        additionalScale = _additionalScaleResetValue;
        _bouncesPerSecondResetValue = bouncesPerSecond;
        transform->SetLocalScale(baseScale);
    }
    if (syncTime)
        passedTime = pausable ? Tick::PassedTimePausable() : Tick::PassedTime();
}

void BounceScript::OnDisable() {
    if (frequencyResets)
        ResetBounceFrequency();
}

void BounceScript::Update() {
    if (pausable && !Tick::IsGameRunning())
        return;
    const float delta = Tick::Time();
    bouncesPerSecond = std::max(0.0f, bouncesPerSecond - frequencyDecay * delta);
    passedTime += delta;
    additionalScale = std::max(0.0f, additionalScale - additionalScaleDecay * delta);

    const float calculationAng = passedTime * 360 * bouncesPerSecond;
    const float calculationCos = Util::AngleCos(calculationAng);
    const float calculationSin = Util::AngleSin(calculationAng);
    // Y and Z swing in opposite directions. With base 1, multiplier 1 and amplitude 0.1, angle 0
    // gives (1.1, 1, 1) and 90 degrees gives (1, 0.9, 1.1).
    const Vec3 wobble(calculationCos, -calculationSin, calculationSin);
    if (const Vec3 scale = baseScale + wobble * applicationMultiplier * additionalScale;
        scale != transform->LocalScale())
        transform->SetLocalScale(scale);

    // Both must reach 0. With the default decays of 0 neither falls, so the wobble goes on.
    if (additionalScale <= 0 && bouncesPerSecond <= 0)
        SetEnabled(false);
}

} // namespace Brivo
