#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Camera;

/// The picture being drawn: a camera's, or the overlay that lies on the finished screen.
struct DrawView {
    /// Null for the overlay, whose positions are pixels from the bottom left of the screen.
    const Camera* camera = nullptr;
    Vec2 pixelSize{0};
    /// From world space (for the overlay, from pixels) to clip space.
    Mat4 viewProjection{1};

    /// Whether the camera draws that layer; false for the overlay.
    bool Shows(int layer) const;
    /// Whether any of a box may be in the picture.
    bool Sees(const Bounds& bounds) const;
};

/// Where a drawable comes in a view: after all that is opaque, by rising `sortingOrder`, then from far to near.
struct DrawOrder {
    int sortingOrder = 0;
    Vec3 position{0};
    /// Whether opaque things in front hide it. Never so in the overlay.
    bool depthTest = true;
};

/// A component that draws quads while it is enabled: a canvas, a label, a sprite, particles.
class Drawable : public Component {
public:
    /// Asked once for every view of a frame; nothing when it does not appear there.
    virtual std::optional<DrawOrder> OrderIn(const DrawView& view) = 0;
    /// Adds its quads, in world space or, for the overlay, in pixels.
    virtual void Draw(const DrawView& view, Batch& batch) = 0;

protected:
    /// A subclass that overrides these two calls them as well.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
