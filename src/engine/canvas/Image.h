#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Batch.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite stretched over its rectangle, or plain colour without one.
class Image : public Graphic {
public:
    void Paint(Painter& painter) const override;

    SpritePtr sprite;
    /// Draws the sprite as large as fits without distorting it.
    bool preserveAspect = false;
    /// The width, in the sprite's pixels, of a frame that keeps its thickness while the middle stretches.
    float border = 0;
    /// The canvas units that each pixel of the frame takes.
    float borderScale = 1;

protected:
    void CloneTo(GameObject& clone) const override;

private:
    void PaintSliced(Painter& painter, const BatchStyle& style) const;
};

/// A texture, or a part of one, stretched over its rectangle; plain colour without one.
class RawImage : public Graphic {
public:
    void Paint(Painter& painter) const override;

    TexturePtr texture;
    /// The texture coordinates shown. Move it to scroll a repeating texture.
    Rect uvRect{0, 0, 1, 1};
};

} // namespace engine
