#pragma once

#include "framework/Prelude.h"

#include <iterator>

namespace Brivo {

/// Angles here are degrees. A yaw turns from +x toward -z, a pitch (kept in z) from the ground toward +y.
class Util {
public:
    static float AngleCos(float angleDegrees) { return std::cos(angleDegrees * kDegToRad); }
    static float AngleSin(float angleDegrees) { return std::sin(angleDegrees * kDegToRad); }

    static float AxisToAngle2D(float x, float y) { return std::atan2(y, x) * kRadToDeg; }
    /// The angles (0, yaw, pitch) of a direction.
    static Vec3 AxisToAngle3D(Vec3 axis);
    static Vec3 AngleToAxis3D(float yEulerAngle, float zEulerAngle);
    /// A stick's push as a move over the ground, for someone facing that way.
    static Vec3 AxisToFpsVec3(Vec2 inputAxis, float facingYAngle);

    /// A random element of a list that is not empty.
    template <class List>
    static auto Choose(const List& elements) {
        return *std::next(std::begin(elements), Random::Range(0, static_cast<int>(std::size(elements))));
    }
    template <class T>
    static T Choose(std::initializer_list<T> elements) {
        return Choose<std::initializer_list<T>>(elements);
    }
};

} // namespace Brivo
