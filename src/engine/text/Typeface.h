#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace engine {

/// One way of turning a glyph into pixels.
struct GlyphStyle {
    std::uint16_t pixelSize = 0;
    std::uint16_t outline = 0; ///< Quarter pixels by which the shape is grown on every side.
    std::uint8_t shift = 0;    ///< Quarter pixels by which it is moved to the right.
    bool bold = false;
    bool hinted = false; ///< Fit the strokes to the pixel grid; for glyphs that are drawn on it.

    bool operator==(const GlyphStyle&) const = default;
};

/// A glyph's coverage, top row first, and where its top left corner lies from the pen, y up.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file, opened with FreeType. Used by Font and the glyph atlas only.
class Typeface {
public:
    /// How much wider a bold glyph is, as a fraction of the font size.
    static constexpr float kBoldGrowth = 0.04f;

    /// The regular face of an installed family, opened on first use. Throws ContentError when there is none.
    static Typeface& Find(const std::string& family);

    explicit Typeface(FT_FaceRec_* face) : face_(face) {}
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// The glyph of a character; 0 when the face lacks it.
    std::uint32_t GlyphIndex(char32_t code) const;
    /// A glyph's width as a fraction of the font size.
    float Advance(std::uint32_t glyph) const;
    /// Paints a glyph; the bitmap is empty for a blank.
    GlyphBitmap Rasterize(std::uint32_t glyph, const GlyphStyle& style);

private:
    FT_FaceRec_* face_;
};

} // namespace engine
