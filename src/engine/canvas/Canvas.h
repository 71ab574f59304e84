#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Draws the images and labels on and below its object: parents first, then children in their order.
class Canvas : public Drawable {
public:
    enum class Mode {
        /// Fills the screen, over every camera. World positions below it are screen pixels.
        Overlay,
        /// Fills the picture of `worldCamera`, at `planeDistance` in front of it.
        Camera,
        /// Stands wherever its Transform puts it, and is read by someone looking along +z.
        World
    };

    explicit Canvas(Mode mode = Mode::Overlay);

    /// Moves and scales a canvas that fills a picture to do so. It happens by itself at the end of each frame.
    void Place();
    /// The point of a screen-filling canvas that is seen at a point of the screen.
    Vec3 ScreenToWorld(Vec2 point) const;

    std::optional<DrawOrder> OrderIn(const DrawView& view) override;
    void Draw(const DrawView& view, Batch& batch) override;

    const Ref<RectTransform> rectTransform;
    Mode mode;
    /// The size, in its own units, of a canvas that fills a picture.
    Vec2 referenceResolution{960, 540};
    Ref<Camera> worldCamera;
    float planeDistance = 10;
    /// A higher canvas is drawn over a lower one. Models in front hide all but an overlay.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void LateUpdate() override { Place(); }
    /// After whatever moves the camera.
    int ExecutionOrder() const override { return 1000; }
    void CloneTo(GameObject& clone) const override;

private:
    Bounds WorldBounds() const;
};

/// Fades its object and all below, and switches off the touch controls there.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Cuts off whatever its object and those below draw outside its rectangle. They must not be turned against it.
class RectClip : public Component {};

} // namespace engine
