#pragma once

#include "framework/Prelude.h"

#include <limits>

/// Small helpers in use everywhere. The namespace is inline, so they need no prefix: `SetLocalY(transform, 2)`.
inline namespace ClassExtensions {

/// A coin amount as the player reads it: "9,999,999", and above that "1.0000E+007".
std::string ToStringSmart(const BigInt& n);
/// Digits in groups of three, whatever the size.
std::string ToStringGrouped(const BigInt& n);

// These saturate.
inline int64_t CastToLong(const BigInt& n) {
    return n.ToInt64();
}
inline int CastToInt(int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int CastToInt(const BigInt& n) {
    return CastToInt(n.ToInt64());
}

// Each changes one component of a transform and answers it as the transform then reports it.
float SetX(Transform* t, float newX);
float SetY(Transform* t, float newY);
float SetZ(Transform* t, float newZ);
float SetLocalX(Transform* t, float newX);
float SetLocalY(Transform* t, float newY);
float SetLocalZ(Transform* t, float newZ);
float AddLocalY(Transform* t, float addY);
float AddLocalZ(Transform* t, float addZ);
float SetYAngle(Transform* t, float newY);
float SetLocalXAngle(Transform* t, float newX);
float SetLocalYAngle(Transform* t, float newY);
float SetLocalZAngle(Transform* t, float newZ);
float AddLocalXAngle(Transform* t, float addX);
float AddLocalYAngle(Transform* t, float addY);
float AddLocalZAngle(Transform* t, float addZ);
float AddLocalZScale(Transform* t, float addZ);

float GetLocalY(const Transform* t);
float GetLocalZ(const Transform* t);
float GetLocalXAngle(const Transform* t);
float GetLocalZScale(const Transform* t);

} // namespace ClassExtensions
