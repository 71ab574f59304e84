#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A walker: an upright capsule that slides along solid colliders and keeps its height. Rays pass through it.
class RigidBody : public Component {
public:
    Vec3 velocity{0}; ///< Units per second. What runs into a wall is taken out of it.
    float drag = 0;   ///< The share of its speed that it loses per second.
    Vec3 center{0};   ///< Of the capsule, from the object's position.
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.

    /// Moves it on by a frame. Called by Physics::Update.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
