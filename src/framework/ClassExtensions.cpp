/*
 * Formats big amounts for display and changes single components of a transform. The setters and
 * adders all go through a Property, which pairs a vector's getter with its setter, so each public
 * function only names a vector and an axis. Amounts are grouped by commas up to a limit and
 * written with an exponent above it.
 */
#include "framework/ClassExtensions.h"

inline namespace ClassExtensions {
namespace {

constexpr int64_t kLargestPlainAmount = 9'999'999;

/// From the first six digits alone, so that an amount of a million digits costs no more than any other.
std::string ToStringScientific(const BigInt& n) {
    const BigInt::Digits digits = n.LeadingDigits(6);
    int64_t exponent = digits.count - 1;
    // Rounds six digits to five, half up: 12,345,678 has leading digits 123456, which become 12346
    // and print as 1.2346E+007.
    int64_t leading = (digits.leading + 5) / 10;
    // Rounding can carry into a sixth digit. For 99,999,960 the digits 999999 become 100000, so
    // they shrink to 10000 and the exponent rises from 7 to 8, giving 1.0000E+008.
    if (leading == 100'000) {
        leading /= 10;
        ++exponent;
    }
    return fmt::format("{}.{:04}E+{:03}", leading / 10'000, leading % 10'000, exponent);
}

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    float Set(Transform* t, int axis, float value) const {
        // The transform is set by whole vectors, so the other two components are read and written
        // back with the new one.
        Vec3 vector = (t->*get)();
        vector[axis] = value;
        (t->*set)(vector);
        // Read afresh, because the transform may report another value than it was given, as angles
        // can have several equal forms.
        return (t->*get)()[axis];
    }
    float Add(Transform* t, int axis, float amount) const { return Set(t, axis, (t->*get)()[axis] + amount); }
};

constexpr int kX = 0, kY = 1, kZ = 2;
constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kAngles{&Transform::Euler, &Transform::SetEuler};
constexpr Property kLocalAngles{&Transform::LocalEuler, &Transform::SetLocalEuler};
constexpr Property kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

} // namespace

std::string ToStringSmart(const BigInt& n) {
    // A negative amount is never above the limit, so it is grouped whatever its size.
    return n > kLargestPlainAmount ? ToStringScientific(n) : ToStringGrouped(n);
}

std::string ToStringGrouped(const BigInt& n) {
    std::string text = n.ToString();
    const int firstDigit = n.Sign() < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come valid. The bound stops a comma after
    // the sign: -123456 becomes -123,456, not -,123,456.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, ',');
    return text;
}

float SetX(Transform* t, float newX) {
    return kPosition.Set(t, kX, newX);
}
float SetY(Transform* t, float newY) {
    return kPosition.Set(t, kY, newY);
}
float SetZ(Transform* t, float newZ) {
    return kPosition.Set(t, kZ, newZ);
}
float SetLocalX(Transform* t, float newX) {
    return kLocalPosition.Set(t, kX, newX);
}
float SetLocalY(Transform* t, float newY) {
    return kLocalPosition.Set(t, kY, newY);
}
float SetLocalZ(Transform* t, float newZ) {
    return kLocalPosition.Set(t, kZ, newZ);
}
float AddLocalY(Transform* t, float addY) {
    return kLocalPosition.Add(t, kY, addY);
}
float AddLocalZ(Transform* t, float addZ) {
    return kLocalPosition.Add(t, kZ, addZ);
}
float SetYAngle(Transform* t, float newY) {
    return kAngles.Set(t, kY, newY);
}
float SetLocalXAngle(Transform* t, float newX) {
    return kLocalAngles.Set(t, kX, newX);
}
float SetLocalYAngle(Transform* t, float newY) {
    return kLocalAngles.Set(t, kY, newY);
}
float SetLocalZAngle(Transform* t, float newZ) {
    return kLocalAngles.Set(t, kZ, newZ);
}
float AddLocalXAngle(Transform* t, float addX) {
    return kLocalAngles.Add(t, kX, addX);
}
float AddLocalYAngle(Transform* t, float addY) {
    return kLocalAngles.Add(t, kY, addY);
}
float AddLocalZAngle(Transform* t, float addZ) {
    return kLocalAngles.Add(t, kZ, addZ);
}
float AddLocalZScale(Transform* t, float addZ) {
    return kLocalScale.Add(t, kZ, addZ);
}

float GetLocalY(const Transform* t) {
    return t->LocalPosition().y;
}
float GetLocalZ(const Transform* t) {
    return t->LocalPosition().z;
}
float GetLocalXAngle(const Transform* t) {
    return t->LocalEuler().x;
}
float GetLocalZScale(const Transform* t) {
    return t->LocalScale().z;
}

} // namespace ClassExtensions
