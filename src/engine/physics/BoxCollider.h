#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// A box that follows its object's transform. Rays hit it while it is enabled.
class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};
    bool solid = false; ///< Whether it also stops rigid bodies, as walls and furniture must.

    /// How far along the ray it enters the box. Nothing when it misses or starts inside.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CloneTo(GameObject& clone) const override;

private:
    const Mat4& WorldToLocal() const;

    mutable Mat4 worldToLocal_{1};
    mutable std::optional<uint32_t> invertedRevision_;
};

} // namespace engine
