/*
 * Tests layers and boxes against a view, and keeps drawables registered while they are enabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"

namespace engine {

bool DrawView::Shows(int layer) const {
    return camera && (camera->cullingMask >> layer & 1);
}

bool DrawView::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Mat4 rows = glm::transpose(viewProjection);
    const Vec4 center(bounds.Center(), 1);
    const Vec3 halfSize = bounds.Size() * 0.5f;
    // Clip space holds -w <= x, y, z <= w, so each plane is the w row plus or minus another.
    // Adding the half size tests the box's innermost corner.
    for (int axis = 0; axis < 3; ++axis)
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), halfSize) < 0)
                return false;
    return true;
}

void Drawable::OnEnable() {
    Registry<Drawable>::Add(this);
}

void Drawable::OnDisable() {
    Registry<Drawable>::Remove(this);
}

} // namespace engine
