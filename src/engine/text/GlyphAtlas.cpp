#include "engine/text/GlyphAtlas.h"

#include "engine/core/Clock.h"

#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
/// A clear margin keeps filtering from reaching a neighbour.
constexpr int kMargin = 1;
/// Clear pixels are white, or filtering would darken the edges.
constexpr Pixel kClearWhite{255, 255, 255, 0};

struct Key {
    const Typeface* typeface;
    std::uint32_t index;
    GlyphStyle style;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const {
        return ((size_t{key.index} * 257 + key.style.pixelSize) * 31 + key.style.outline) * 4 + key.style.shift;
    }
};

/// Blending sRGB values makes light text on a dark ground look thin; this gives half-covered pixels their weight back.
std::uint8_t Opacity(std::uint8_t coverage) {
    static const auto table = [] {
        std::array<std::uint8_t, 256> values{};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(static_cast<double>(i) / 255, 0.75)));
        return values;
    }();
    return table[coverage];
}

Rect RectOf(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

Bitmap WithMargin(const GlyphBitmap& glyph) {
    Bitmap patch(glyph.width + 2 * kMargin, glyph.height + 2 * kMargin, kClearWhite);
    auto coverage = glyph.coverage.begin();
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            patch.At(x + kMargin, y + kMargin).a = Opacity(*coverage++);
    return patch;
}

/// One texture, filled shelf by shelf.
class Page {
public:
    bool HasRoomFor(const Bitmap& patch) const {
        const int top = x_ + patch.width > kPageSize ? nextShelf_ : shelf_;
        return top + patch.height <= kPageSize;
    }

    /// Copies the patch in and answers its texture coordinates.
    Rect Add(const Bitmap& patch) {
        if (x_ + patch.width > kPageSize) {
            x_ = 0;
            shelf_ = nextShelf_;
        }
        texture->Update(x_, shelf_, patch);
        const Vec2 corner(x_, kPageSize - shelf_ - patch.height);
        x_ += patch.width;
        nextShelf_ = std::max(nextShelf_, shelf_ + patch.height);
        return RectOf(corner / float{kPageSize}, Vec2(patch.width, patch.height) / float{kPageSize});
    }

    TexturePtr texture =
        std::make_shared<Texture>(Bitmap(kPageSize, kPageSize, kClearWhite), FilterMode::Bilinear, WrapMode::Clamp);
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;

private:
    int x_ = 0;
    int shelf_ = 0;
    int nextShelf_ = 0;
};

/// Quads of the current frame still point to a full page, so it is let go only by a later one.
void Retire(TexturePtr texture) {
    static std::vector<TexturePtr> retired;
    static int64_t frame = 0;
    if (std::exchange(frame, Clock::Frame()) != Clock::Frame())
        retired.clear();
    retired.push_back(std::move(texture));
}

} // namespace

const AtlasGlyph& GlyphAtlas::Get(const Font::Glyph& glyph, const GlyphStyle& style) {
    static Page page;
    const Key key{glyph.typeface, glyph.index, style};
    if (const auto found = page.glyphs.find(key); found != page.glyphs.end())
        return found->second;

    const GlyphBitmap bitmap = glyph.typeface->Rasterize(glyph.index, style);
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) + 2 * kMargin > kPageSize)
        return page.glyphs[key];

    const Bitmap patch = WithMargin(bitmap);
    if (!page.HasRoomFor(patch)) {
        Retire(std::move(page.texture));
        page = Page();
    }
    const Vec2 corner(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
    return page.glyphs[key] = {page.texture.get(), page.Add(patch), RectOf(corner, Vec2(patch.width, patch.height))};
}

} // namespace engine
