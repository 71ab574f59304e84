/*
 * Finds for each character the first typeface in an ordered list of families that has a glyph for
 * it, and remembers the answer. The fonts are local statics built on first use, so callers share
 * them and never delete them.
 */
#include "engine/text/Font.h"

#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr const char* kSansFamily = "WenQuanYi Micro Hei";
constexpr const char* kPixelFamily = "Unifont";

} // namespace

const Font* Font::Sans() {
    static const Font font({kSansFamily, kPixelFamily}, false);
    return &font;
}

const Font* Font::SansBold() {
    static const Font font({kSansFamily, kPixelFamily}, true);
    return &font;
}

const Font* Font::Pixel() {
    static const Font font({kPixelFamily, kSansFamily}, false);
    return &font;
}

const Font* Font::Segments() {
    static const Font font({"DSEG7 Classic", kSansFamily, kPixelFamily}, true);
    return &font;
}

const Font* Font::Dyslexic() {
    static const Font font({"OpenDyslexic", kSansFamily, kPixelFamily}, false);
    return &font;
}

// The returned reference survives later additions, as an unordered_map does not move its elements.
// Misses are remembered too, with index 0.
const Font::Glyph& Font::GlyphFor(char32_t code) const {
    const auto known = glyphs_.find(code);
    return known != glyphs_.end() ? known->second : glyphs_[code] = Search(code);
}

Font::Glyph Font::Search(char32_t code) const {
    Glyph glyph{.bold = bold_};
    for (const std::string& family : families_) {
        glyph.typeface = &Typeface::Find(family);
        glyph.index = glyph.typeface->GlyphIndex(code);
        if (glyph.index != 0)
            break;
    }
    // If no family had the character, this measures glyph 0 of the last one tried.
    glyph.advance = glyph.typeface->Advance(glyph.index);
    // A glyph that does not advance, such as a combining mark, must stay that way in bold.
    if (bold_ && glyph.advance > 0)
        glyph.advance += Typeface::kBoldGrowth;
    return glyph;
}

} // namespace engine
