#pragma once

#include "engine/core/Math.h"

#include <limits>
#include <optional>

namespace engine {

/// A box along the axes. A new one is empty and grows to hold what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    /// One of the eight corners; bits 0, 1 and 2 of the index choose the far side in x, y and z.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// How far along the ray it enters the box (0 from inside), or nothing when it misses the box within that distance.
    std::optional<float> Entry(const Ray& ray, float maxDistance) const {
        float near = 0, far = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            const float inverse = 1 / ray.direction[axis];
            const float a = (min[axis] - ray.origin[axis]) * inverse;
            const float b = (max[axis] - ray.origin[axis]) * inverse;
            near = std::max(near, std::min(a, b));
            far = std::min(far, std::max(a, b));
            if (near > far)
                return std::nullopt;
        }
        return near;
    }

    /// The box around this one after it went through a matrix.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty())
            return {};
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 half = Size() * 0.5f;
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace engine
