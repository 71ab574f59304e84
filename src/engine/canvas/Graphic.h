#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/Color.h"

namespace engine {

class Painter;

/// Something a canvas draws in the rectangle of its object, while it is enabled. An object has at most one.
class Graphic : public Component {
public:
    Graphic() : rectTransform(RectTransform::Of(gameObject)) {}

    /// Draws itself in its object's own space.
    virtual void Paint(Painter& painter) const = 0;

    const Ref<RectTransform> rectTransform;
    Color color;
};

} // namespace engine
