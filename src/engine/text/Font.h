#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Typeface;

/// How the letters of a label are painted. Lengths are fractions of the font size.
struct FontMaterial {
    Color face{1, 1, 1, 1}; ///< Multiplies the colour of the letters.
    Color outline{0, 0, 0, 1};
    float outlineWidth = 0;
    float shadowOffset = 0; ///< Drops the outline down and to the right.
};

/// An installed font family. A character it lacks comes from the first fallback that has it.
class Font {
public:
    /// A clear sans serif for Latin, Cyrillic, Chinese, Japanese and Korean.
    static const Font* Sans();
    /// The same with heavier strokes, for titles and numbers.
    static const Font* SansBold();
    /// A fixed-width terminal face, sharpest at 16 and 32 pixels.
    static const Font* Pixel();
    /// Seven-segment digits.
    static const Font* Segments();
    /// Letter shapes for dyslexic readers.
    static const Font* Dyslexic();

    /// Where a character's shape is found. The advance is a fraction of the font size.
    struct Glyph {
        Typeface* typeface = nullptr;
        std::uint32_t index = 0;
        float advance = 0;
        bool bold = false;
    };

    /// The glyph for a character; the "missing" box when no family has it.
    const Glyph& GlyphFor(char32_t code) const;
    /// Whether this font or one of its fallbacks can draw the character.
    bool HasCharacter(char32_t code) const { return GlyphFor(code).index != 0; }

private:
    Font(std::vector<std::string> families, bool bold) : families_(std::move(families)), bold_(bold) {}

    Glyph Search(char32_t code) const;

    std::vector<std::string> families_;
    bool bold_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
