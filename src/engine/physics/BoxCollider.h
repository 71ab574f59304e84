#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box that follows its object's transform. Rays hit it while it is enabled.
class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};
    bool solid = false; ///< Whether it also stops rigid bodies, as walls and furniture must.

    /// Maps the cube from -0.5 to 0.5 onto the box in the world.
    Mat4 CubeToWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
