#include "engine/physics/RigidBody.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/scene/Transform.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine {
namespace {

constexpr float kRestingSpeed = 1e-3f;
constexpr float kTolerance = 1e-3f;
constexpr float kFlattestWall = 0.3f; // A surface whose normal is less horizontal than this is floor or ceiling.
constexpr int kMostPushes = 8;        // In a corner, leaving one wall can enter the next.

/// The horizontal move that takes a capsule out of a box, or zero.
Vec3 PushOut(const btCapsuleShape& capsule, Vec3 capsuleCenter, const BoxCollider& collider) {
    const Transform& transform = *collider.transform;
    btBoxShape box(ToBullet(glm::abs(collider.size * transform.LossyScale()) / 2.0f));
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet(capsuleCenter, Quat(1, 0, 0, 0));
    poses.m_transformB = ToBullet(transform.TransformPoint(collider.center), transform.Rotation());

    btVector3 capsuleMin, capsuleMax, boxMin, boxMax;
    capsule.getAabb(poses.m_transformA, capsuleMin, capsuleMax);
    box.getAabb(poses.m_transformB, boxMin, boxMax);
    if (!TestAabbAgainstAabb2(capsuleMin, capsuleMax, boxMin, boxMax))
        return Vec3(0);

    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btPointCollector contact;
    btGjkPairDetector(&capsule, &box, &simplex, &penetration).getClosestPoints(poses, contact, nullptr);
    if (!contact.m_hasResult || contact.m_distance > -kTolerance)
        return Vec3(0);

    const Vec3 away(contact.m_normalOnBInWorld.x(), 0, contact.m_normalOnBInWorld.z());
    return glm::length(away) < kFlattestWall ? Vec3(0) : away * (-contact.m_distance / glm::dot(away, away));
}

/// Moves `center` out of every solid collider and takes out of `velocity` what runs into them.
void Separate(const btCapsuleShape& capsule, Vec3& center, Vec3& velocity) {
    bool pushed = true;
    for (int round = 0; pushed && round < kMostPushes; ++round) {
        pushed = false;
        for (const BoxCollider* collider : Registry<BoxCollider>::All()) {
            const Vec3 push = collider->solid ? PushOut(capsule, center, *collider) : Vec3(0);
            if (push == Vec3(0))
                continue;
            const Vec3 normal = glm::normalize(push);
            center += push;
            velocity -= normal * std::min(glm::dot(velocity, normal), 0.0f);
            pushed = true;
        }
    }
}

} // namespace

void RigidBody::Step(float deltaTime) {
    velocity.y = 0;
    velocity *= Clamp01(1 - drag * deltaTime);
    const float speed = glm::length(velocity);
    if (speed < kRestingSpeed) {
        velocity = Vec3(0);
        return;
    }

    const btCapsuleShape capsule(radius, std::max(height - 2 * radius, 0.0f));
    Vec3 capsuleCenter = transform->Position() + center;
    // Steps shorter than the radius cannot carry it through even the thinnest wall.
    const int steps = CeilToInt(speed * deltaTime / (radius / 2));
    for (int step = 0; step < steps; ++step) {
        capsuleCenter += velocity * (deltaTime / static_cast<float>(steps));
        Separate(capsule, capsuleCenter, velocity);
    }
    transform->SetPosition(capsuleCenter - center);
}

void RigidBody::OnEnable() {
    Registry<RigidBody>::Add(this);
}

void RigidBody::OnDisable() {
    Registry<RigidBody>::Remove(this);
}

} // namespace engine
