#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named rectangle of a texture.
class Sprite {
public:
    /// `<name>.png` from any folder of sprites; an error and null when there is none. Small ones share an atlas.
    static SpritePtr Find(std::string_view name);
    /// Whether Find would succeed.
    static bool Exists(std::string_view name);
    /// A sprite of a whole texture.
    static SpritePtr Create(TexturePtr texture);

    std::string name;
    TexturePtr texture;
    /// Texture coordinates of the bottom left and top right corners.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    /// Width and height in pixels.
    Vec2 size{0, 0};
};

} // namespace engine
