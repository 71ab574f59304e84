/*
 * Turns a sprite or texture into rectangles for the Painter, in the space of the object's
 * RectTransform. Image::Paint draws plain colour without a sprite, nine pieces with a border, and
 * otherwise one quad. Clipping and fading are left to the Painter, whose Begin must have accepted
 * this graphic first.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Painter.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void Image::Paint(Painter& painter) const {
    const Rect rect = rectTransform->LocalRect();
    if (!sprite) {
        painter.Rectangle({}, rect.Min(), rect.Max(), {0, 0}, {1, 1}, color);
        return;
    }
    BatchStyle style{.texture = sprite->texture.get()};
    PaletteSwap::Apply(*gameObject, style);
    // A border takes precedence, so preserveAspect has no effect on a sliced sprite.
    if (border > 0) {
        PaintSliced(painter, style);
        return;
    }
    Vec2 half = rect.Size() / 2.0f;
    // The smaller ratio wins: a 20 by 10 sprite in a 100 by 100 rectangle has ratios 2.5 and 5, so
    // half becomes 50 by 25.
    if (preserveAspect)
        half = sprite->size * std::min(half.x / sprite->size.x, half.y / sprite->size.y);
    painter.Rectangle(style, rect.Center() - half, rect.Center() + half, sprite->uvMin, sprite->uvMax, color);
}

void Image::PaintSliced(Painter& painter, const BatchStyle& style) const {
    const Rect rect = rectTransform->LocalRect();
    const Vec2 min = painter.Snap(rect.Min());
    const Vec2 max = painter.Snap(rect.Max());
    // Capped at half the rectangle so that opposite frames cannot overlap: a frame of 8 in a width
    // of 10 becomes 5, and Rectangle drops the empty middle.
    const Vec2 frame = glm::min(Vec2(border * borderScale), (max - min) / 2.0f);
    // Leaves out borderScale, which thickens the frame on the canvas but does not change which
    // texels it shows.
    const Vec2 uvFrame = (sprite->uvMax - sprite->uvMin) * border / sprite->size;
    const Vec2 at[] = {min, min + frame, max - frame, max};
    const Vec2 uv[] = {sprite->uvMin, sprite->uvMin + uvFrame, sprite->uvMax - uvFrame, sprite->uvMax};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.Rectangle(style, {at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}, {uv[x].x, uv[y].y},
                              {uv[x + 1].x, uv[y + 1].y}, color);
}

void Image::CloneTo(GameObject& clone) const {
    Image* copy = clone.Add<Image>();
    copy->color = color;
    copy->sprite = sprite;
    copy->preserveAspect = preserveAspect;
    copy->border = border;
    copy->borderScale = borderScale;
}

void RawImage::Paint(Painter& painter) const {
    const Rect rect = rectTransform->LocalRect();
    painter.Rectangle({.texture = texture.get()}, rect.Min(), rect.Max(), uvRect.Min(), uvRect.Max(), color);
}

} // namespace engine
