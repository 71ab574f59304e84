/*
 * Tests a ray against the box in the box's own space, where its sides lie along the axes, whatever
 * the object's rotation. The inverse matrix for this is kept until the transform's revision
 * changes. Enabling and disabling change the registry that ray queries walk, so both also drop the
 * remembered ray.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

#include <LinearMath/btAabbUtil2.h>

namespace engine {

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // Such a mapping keeps ratios along a line, so a local fraction holds in the world too: 0.25
    // of a maxDistance of 20 is 5.
    const Vec3 from = WorldToLocal() * Vec4(ray.origin, 1);
    const Vec3 to = WorldToLocal() * Vec4(ray.At(maxDistance), 1);
    const Vec3 halfSize = glm::abs(size) / 2.0f;
    btScalar fraction = 1;
    btVector3 normal;
    const bool crosses = btRayAabb(ToBullet(from), ToBullet(to), ToBullet(center - halfSize),
                                   ToBullet(center + halfSize), fraction, normal);
    // A transform scaled to nothing has no inverse and yields no fraction above 0 either.
    return crosses && fraction > 0 ? std::optional(fraction * maxDistance) : std::nullopt;
}

const Mat4& BoxCollider::WorldToLocal() const {
    // The stored revision starts out empty and so equals no number, which makes the first call
    // invert.
    if (const uint32_t revision = transform->Revision(); revision != invertedRevision_) {
        worldToLocal_ = glm::inverse(transform->LocalToWorld());
        invertedRevision_ = revision;
    }
    return worldToLocal_;
}

void BoxCollider::OnEnable() {
    Registry<BoxCollider>::Add(this);
    Physics::ForgetLastRay();
}

void BoxCollider::OnDisable() {
    Registry<BoxCollider>::Remove(this);
    Physics::ForgetLastRay();
}

void BoxCollider::CloneTo(GameObject& clone) const {
    auto* copy = clone.Add<BoxCollider>();
    copy->center = center;
    copy->size = size;
    copy->solid = solid;
    copy->SetEnabled(IsEnabled());
}

} // namespace engine
