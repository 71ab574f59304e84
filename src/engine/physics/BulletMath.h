#pragma once

// For the physics sources only: no other code can see Bullet.

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, const Quat& rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

} // namespace engine
