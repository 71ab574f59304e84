/*
 * Feeds the rectangles of one graphic at a time into a Batch. Begin sets the transform, measures
 * how large the graphic is seen and brings the clip rectangle into its space; Rectangle, Snap and
 * MayShow then rely on that state until the next Begin.
 */
#include "engine/canvas/Painter.h"

namespace engine {
namespace {

/// A label beside or behind the eye is measured as if it were this far in front.
constexpr float kNearestDepth = 0.25f;
constexpr float kGridTolerance = 1e-3f;

// Goes through world space with two opposite corners, which is enough while neither rectangle is
// turned against the other.
Rect RectIn(const Transform& space, const RectTransform& rect) {
    const auto convert = [&](Vec2 corner) {
        return Vec2(space.InverseTransformPoint(rect.transform->TransformPoint(Vec3(corner, 0))));
    };
    const Vec2 a = convert(rect.LocalRect().Min());
    const Vec2 b = convert(rect.LocalRect().Max());
    // A negative scale can swap the corners: x at 5 and -3 gives a left edge of -3 and a width of
    // 8.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

} // namespace

// After false, the alpha and clip are still those of the graphic before, so nothing may be drawn
// until a later Begin returns true.
bool Painter::Begin(const RectTransform& rect, float alpha, const RectTransform* clip) {
    batch_.transform = rect.transform->LocalToWorld();
    // Without a camera the picture is flat, so depth from positions or rotations is removed.
    if (!view_.camera)
        for (int column = 0; column < 4; ++column)
            batch_.transform[column].z = 0;
    Measure(rect.LocalRect().Center());
    // Written as a negation so that a NaN is refused along with zero.
    if (!(pixelsPerUnit_ > 0))
        return false;
    alpha_ = alpha;
    clip_ = clip ? std::optional(RectIn(*rect.transform, *clip)) : std::nullopt;
    return true;
}

void Painter::Measure(Vec2 middle) {
    const Mat4 toClip = view_.viewProjection * batch_.transform;
    const Vec2 halfPicture = view_.pixelSize / 2.0f;
    const Vec4 centre = toClip * Vec4(middle, 0, 1);
    const float depth = std::max(centre.w, kNearestDepth);
    // The first two matrix columns are the steps of one unit along x and y; dividing by depth and
    // scaling by half the picture makes them pixels.
    const Vec2 right = Vec2(toClip[0]) * halfPicture / depth;
    const Vec2 up = Vec2(toClip[1]) * halfPicture / depth;
    pixelsPerUnit_ = std::max(glm::length(right), glm::length(up));

    // Zero only when both axes are upright and equally long. Steps of 2 and 1 pixels give a scale
    // of 2 and an error of 1, far beyond the tolerance.
    const float error = glm::distance(right, Vec2(pixelsPerUnit_, 0)) + glm::distance(up, Vec2(0, pixelsPerUnit_));
    gridOrigin_.reset();
    if (facesViewer_ && error < kGridTolerance * pixelsPerUnit_)
        gridOrigin_ = (Vec2(toClip[3]) / depth + 1.0f) * halfPicture;
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!gridOrigin_)
        return point;
    // Just off the half, on which centred things often fall, so that rounding errors cannot make them tremble.
    constexpr float kRoundUpFrom = 0.49f;
    // With the origin at pixel 0.25 and 2 pixels per unit, point 1 lies at 2.25, goes to pixel 2
    // and comes back as 0.875.
    return (glm::floor(*gridOrigin_ + point * pixelsPerUnit_ + kRoundUpFrom) - *gridOrigin_) / pixelsPerUnit_;
}

bool Painter::MayShow(Vec2 point, float reach) const {
    return !clip_ || glm::distance(point, glm::clamp(point, clip_->Min(), clip_->Max())) <= reach;
}

void Painter::Rectangle(const BatchStyle& style, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, Slant slant) {
    const Vec2 from = clip_ ? glm::max(min, clip_->Min()) : min;
    const Vec2 to = clip_ ? glm::min(max, clip_->Max()) : max;
    if (from.x >= to.x || from.y >= to.y)
        return;
    color.a *= alpha_;
    const auto corner = [&](float x, float y) {
        // Interpolated from the uncut rectangle, so clipping crops the texture instead of
        // squeezing it: 0 to 10 cut at 4 starts at 0.4 of the texture. The early return rules out
        // a zero divisor.
        const Vec2 uv = glm::mix(uvMin, uvMax, (Vec2(x, y) - min) / (max - min));
        return BatchVertex{{x + (y - slant.pivot) * slant.amount, y, 0}, uv, color};
    };
    batch_.Quad(style, {corner(from.x, from.y), corner(to.x, from.y), corner(to.x, to.y), corner(from.x, to.y)});
}

} // namespace engine
