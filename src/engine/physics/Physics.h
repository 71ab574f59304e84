#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"

#include <cstdint>
#include <span>

namespace engine {

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{};
    float distance = 0;
};

namespace Physics {
inline constexpr std::uint32_t kAllLayers = ~0u;

/// Fills `hits` with the nearest enabled colliders on the ray, nearest first, and answers how many there are. A ray
/// does not hit a collider it starts inside. Casting the same ray again within a frame costs nothing.
int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, std::uint32_t layerMask = kAllLayers);

/// Makes the next cast look afresh, after a collider was moved within the frame.
void ForgetLastRay();

/// Begins a frame: moves the rigid bodies.
void Update(float deltaTime);
} // namespace Physics

} // namespace engine
