#pragma once

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

#include <optional>

namespace engine {

class Camera;

/// Where a ray meets a mesh that a camera draws.
struct SurfaceHit {
    Ref<MeshRenderer> renderer;
    Vec3 point{};
    float distance = 0;
};

/// The nearest face on the ray, within `maxDistance`, of the meshes that the camera draws: enabled renderers on its
/// layers, in parts that have a material, seen from a side that is drawn.
std::optional<SurfaceHit> RaycastDrawn(const Camera& camera, const Ray& ray, float maxDistance);

} // namespace engine
