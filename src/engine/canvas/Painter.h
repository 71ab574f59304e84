#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Drawable.h"

#include <optional>

namespace engine {

/// Leans a rectangle to the right by `amount` for each unit above the height `pivot`.
struct Slant {
    float amount = 0;
    float pivot = 0;
};

/// Takes the rectangles of one graphic after another, in that graphic's own space, and fades and clips them.
class Painter {
public:
    /// `facesViewer` says that the canvas fills the picture, so that unturned graphics line up with its pixels.
    Painter(const DrawView& view, Batch& batch, bool facesViewer)
        : view_(view), batch_(batch), facesViewer_(facesViewer) {}

    /// Goes on to the next graphic. False when it has been scaled to nothing.
    bool Begin(const RectTransform& rect, float alpha, const RectTransform* clip);

    void Rectangle(const BatchStyle& style, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, Slant slant = {});

    /// How large the graphic is seen, at its middle.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    bool IsOnPixelGrid() const { return gridOrigin_.has_value(); }
    /// The nearest corner of a pixel, or the point itself off the grid.
    Vec2 Snap(Vec2 point) const;
    /// False when everything within `reach` of a point is clipped.
    bool MayShow(Vec2 point, float reach) const;

private:
    void Measure(Vec2 middle);

    const DrawView& view_;
    Batch& batch_;
    bool facesViewer_;

    float alpha_ = 1;
    std::optional<Rect> clip_;
    float pixelsPerUnit_ = 1;
    /// The pixel position of the graphic's origin.
    std::optional<Vec2> gridOrigin_;
};

} // namespace engine
