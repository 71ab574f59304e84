#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class GameObject;

/// An object's place in the scene tree and in space. "Local" is relative to the parent; the rest is in the world.
class Transform final : public Object {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    /// Degrees in [0, 360). Angles that were set read back as set, so one axis can be turned on and on.
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const;
    /// Exact unless an unevenly scaled ancestor has a rotated child.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEuler(Vec3 degrees);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Changes whenever LocalToWorld may have, so that whatever is derived from it can be kept until then.
    uint32_t Revision() const;

    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    /// Becomes the last child, or a root under null. Without `keepWorldPose` the local values stay instead.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// True for the ancestor itself too.
    bool IsChildOf(const Transform* ancestor) const;

    GameObject* const gameObject;

private:
    friend class World;

    void Invalidate();
    void Link(Transform* parent);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};

    mutable Vec3 euler_{0};
    mutable bool eulerStale_ = false;
    mutable Mat4 localToWorld_{1};
    mutable bool worldStale_ = true;
    mutable uint32_t revision_ = 0;
};

} // namespace engine
