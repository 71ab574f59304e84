/*
 * Keeps a local pose for each node and derives the world pose from the chain of parents. The world
 * matrix is cached: setters only mark it and those of the descendants stale, and the next read
 * rebuilds it from the topmost stale ancestor down. Euler angles are cached separately, so that
 * angles set by hand read back as they were given, apart from wrapping.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A flattened axis has no inverse; anything along it is as good as zero.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

} // namespace

Vec3 Transform::LocalEuler() const {
    if (eulerStale_) {
        euler_ = ToEuler(rotation_);
        eulerStale_ = false;
    }
    return euler_;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == position_)
        return;
    position_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == rotation_)
        return;
    rotation_ = rotation;
    eulerStale_ = true;
    Invalidate();
}

void Transform::SetLocalEuler(Vec3 degrees) {
    const Vec3 wrapped{Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
    if (!eulerStale_ && wrapped == euler_)
        return;
    SetLocalRotation(FromEuler(wrapped));
    // Stored after SetLocalRotation, which marks the angles stale. Converting back from the
    // quaternion could yield a different triple for the same rotation.
    euler_ = wrapped;
    eulerStale_ = false;
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 Transform::Euler() const {
    return !parent_ || parent_->Rotation() == Quat(1, 0, 0, 0) ? LocalEuler() : ToEuler(Rotation());
}

Vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * scale_ : scale_;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this removes the parent's rotation;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void Transform::SetEuler(Vec3 degrees) {
    // Under an unrotated parent local and world angles agree, so the direct path preserves the
    // exact angles.
    if (!parent_ || parent_->Rotation() == Quat(1, 0, 0, 0))
        SetLocalEuler(degrees);
    else
        SetRotation(FromEuler(degrees));
}

const Mat4& Transform::LocalToWorld() const {
    if (worldStale_) {
        Mat4 local = glm::mat4_cast(rotation_);
        // The first three columns are the axes, so scaling them applies scale before rotation.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= scale_[axis];
        local[3] = Vec4(position_, 1);
        // Reading through the parent refreshes it first, so a fresh matrix never sits below a
        // stale one. Invalidate relies on that.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldStale_ = false;
        ++revision_;
    }
    return localToWorld_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes the pose in reverse order. With position (1, 0, 0), scale 2 and no rotation, (5, 0,
    // 0) becomes (4, 0, 0) and then (2, 0, 0).
    return DivideByScale(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

uint32_t Transform::Revision() const {
    // The count rises only on a rebuild, so a pending change must be applied first. Several
    // changes between two reads count as one.
    LocalToWorld();
    return revision_;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_)
        return;
    // IsChildOf also accepts the transform itself, so parenting to itself is refused too.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot put '{}' under its own descendant '{}'", gameObject->name, parent->gameObject->name);
        return;
    }

    // Taken before Link, because all three depend on the old parent.
    const Vec3 position = Position(), scale = LossyScale();
    const Quat rotation = Rotation();
    Link(parent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // Under a parent of scale 2, a world scale of 6 becomes a local scale of 3.
        SetLocalScale(parent ? DivideByScale(scale, parent->LossyScale()) : scale);
    }
    // The new parent may differ in activity, so the hooks run last, when the link and pose are
    // final.
    gameObject->RefreshActive();
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

void Transform::Link(Transform* parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    Invalidate();
}

// The descendants of a stale transform are always stale, so the walk can end early.
void Transform::Invalidate() {
    if (worldStale_)
        return;
    worldStale_ = true;
    for (Transform* child : children_)
        child->Invalidate();
}

} // namespace engine
