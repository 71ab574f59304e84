#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world, unlit, centred on its object and read by someone looking along +z.
class SpriteRenderer : public Drawable {
public:
    std::optional<DrawOrder> OrderIn(const DrawView& view) override;
    void Draw(const DrawView& view, Batch& batch) override;

    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    /// Width and height in local units; zero takes the sprite's own at 100 pixels to the unit.
    Vec2 size{0};
    bool additive = false;
    /// Turns it to face the camera, keeping only its roll.
    bool billboard = false;
    int sortingOrder = 0;

private:
    Vec2 HalfSize() const;
};

/// Recolours the sprite renderer or interface image of its object.
class PaletteSwap : public Component {
public:
    /// Puts the palette of the object's enabled swap, if it has one, into a style.
    static void Apply(const GameObject& object, BatchStyle& style);

    /// One palette per column; the red byte of a sprite's pixel picks the row, counted from the top.
    TexturePtr paletteTexture;
    int paletteIndex = 0;
};

} // namespace engine
