/*
 * Converts between directions, angles in degrees and stick input.
 */
#include "framework/Util.h"

namespace Brivo {

Vec3 Util::AxisToAngle3D(Vec3 axis) {
    return {0, AxisToAngle2D(axis.x, -axis.z), AxisToAngle2D(std::hypot(axis.x, axis.z), axis.y)};
}

Vec3 Util::AngleToAxis3D(float yEulerAngle, float zEulerAngle) {
    const float level = std::abs(AngleCos(zEulerAngle));
    return {AngleCos(yEulerAngle) * level, AngleSin(zEulerAngle), -AngleSin(yEulerAngle) * level};
}

Vec3 Util::AxisToFpsVec3(Vec2 inputAxis, float facingYAngle) {
    // A push of (0, 1) while facing 0 gives 90 - 180 + 0 = -90, which AngleToAxis3D turns into +z.
    const float yaw = AxisToAngle2D(-inputAxis.x, inputAxis.y) - 180 + facingYAngle;
    return AngleToAxis3D(yaw, 0) * glm::length(inputAxis);
}

} // namespace Brivo
