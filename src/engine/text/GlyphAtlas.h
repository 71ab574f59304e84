#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

namespace engine {

/// Where a painted glyph is kept.
struct AtlasGlyph {
    Texture* texture = nullptr; ///< Null for a blank.
    Rect uv;
    Rect pixels; ///< Its box around the pen, y up.
};

/// Glyphs are painted on first use, at the size they are seen, into one texture that starts over when full.
namespace GlyphAtlas {

/// Glyphs are never painted larger than this; they are stretched instead.
constexpr int kLargestPixelSize = 160;

/// The glyph in that style. The reference holds until the next call.
const AtlasGlyph& Get(const Font::Glyph& glyph, const GlyphStyle& style);

} // namespace GlyphAtlas
} // namespace engine
