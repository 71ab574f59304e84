#include "engine/render/SurfaceRay.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// A ray in a mesh's own space whose distances are still those of the world.
struct LocalRay {
    Vec3 origin, direction;
    bool bothSides;
};

/// How far along the ray it meets the triangle, when it meets a drawn side.
std::optional<float> Cross(const LocalRay& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(ray.direction, ac);
    const float determinant = glm::dot(ab, across);
    // Counter-clockwise seen from the front, in this left-handed space, is negative. A mirroring transform turns the
    // winding on the screen, but the renderer turns its test with it, so in the mesh's own space nothing changes.
    if (determinant == 0 || (determinant > 0 && !ray.bothSides))
        return std::nullopt;
    const Vec3 toOrigin = ray.origin - a;
    const float u = glm::dot(toOrigin, across) / determinant;
    if (u < 0 || u > 1)
        return std::nullopt;
    const Vec3 up = glm::cross(toOrigin, ab);
    const float v = glm::dot(ray.direction, up) / determinant;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const float distance = glm::dot(ac, up) / determinant;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

/// The nearest drawn face of one renderer, if it is nearer than `best`.
std::optional<float> NearestFace(const MeshRenderer& renderer, const Ray& ray, float best) {
    const Mat4& model = renderer.transform->LocalToWorld();
    const Mat4 inverse = glm::inverse(model);
    std::optional<float> nearest;
    const auto& parts = renderer.mesh->Parts();
    for (std::size_t part = 0; part < std::min(parts.size(), renderer.materials.size()); ++part) {
        const Material* material = renderer.materials[part].get();
        if (!material)
            continue;
        const LocalRay local{Vec3(inverse * Vec4(ray.origin, 1)), Vec3(inverse * Vec4(ray.direction, 0)),
                             material->doubleSided};
        const Geometry& geometry = parts[part];
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return geometry.vertices[geometry.indices[i + k]].position; };
            if (const auto distance = Cross(local, corner(0), corner(1), corner(2)); distance && *distance < best)
                nearest = best = *distance;
        }
    }
    return nearest;
}

} // namespace

std::optional<SurfaceHit> RaycastDrawn(const Camera& camera, const Ray& ray, float maxDistance) {
    // Boxes first, nearest first, so that only the meshes that may still be in front are searched face by face.
    std::vector<std::pair<float, MeshRenderer*>> boxes;
    for (MeshRenderer* renderer : Registry<MeshRenderer>::All())
        if (renderer->mesh && (camera.cullingMask >> renderer->gameObject->layer & 1))
            if (const auto entry = renderer->WorldBounds().Entry(ray, maxDistance))
                boxes.emplace_back(*entry, renderer);
    std::ranges::sort(boxes, {}, &std::pair<float, MeshRenderer*>::first);

    std::optional<SurfaceHit> nearest;
    float best = maxDistance;
    for (const auto& [entry, renderer] : boxes) {
        if (entry > best)
            break;
        if (const auto distance = NearestFace(*renderer, ray, best)) {
            best = *distance;
            nearest = SurfaceHit{renderer, ray.At(best), best};
        }
    }
    return nearest;
}

} // namespace engine
