/*
 * Finds installed fonts through Fontconfig, opens them with FreeType and paints single glyphs into
 * coverage bitmaps. Typeface::Find goes through one library object that caches a face per family,
 * and the same object lends Rasterize its stroker. Widths are read in unscaled font units, while
 * Rasterize sets the pixel size on the face at each call, so neither depends on what was asked
 * before.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Content.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kPixel = 64;
// Sixteen FreeType units. A shift of 3 moves an outline by 48 units, three quarters of a pixel.
constexpr int kQuarterPixel = kPixel / 4;

// The release function is part of the type, so no deleter has to be passed in. unique_ptr does not
// call it on null.
template <typename T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// FreeType, Fontconfig and the faces opened so far.
struct FontLibrary {
    FontLibrary() {
        FT_Init_FreeType(&freeType);
        FT_Stroker_New(freeType, &stroker);
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() {
        // Faces must close before FT_Done_FreeType, which destroys those still open and would
        // leave each Typeface to release its face a second time. Members are destroyed only after
        // this body, hence the explicit clear.
        faces.clear();
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    Owned<FcConfig, FcConfigDestroy> installed{FcInitLoadConfigAndFonts()};
    std::map<std::string, std::unique_ptr<Typeface>> faces;
};

FontLibrary& Library() {
    static FontLibrary library;
    return library;
}

const FcChar8* FcString(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

/// Lists rather than matches: a match would quietly answer with some other family.
std::unique_ptr<Typeface> Open(const std::string& family) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, FcString(family.c_str()));
    FcPatternAddString(wanted.get(), FC_STYLE, FcString("Regular"));
    // The index is needed beside the path because one file may hold a collection of faces.
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(Library().installed.get(), wanted.get(), fields.get()));
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        // The path belongs to the pattern and lives as long as the found set. A file that cannot
        // be opened is passed over for the next one.
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch ||
            FT_New_Face(Library().freeType, reinterpret_cast<const char*>(file), index, &face) != 0)
            continue;
        // Owned before the test below, so that a face with bitmaps only is closed again when the
        // loop moves on.
        auto typeface = std::make_unique<Typeface>(face);
        if (FT_IS_SCALABLE(face))
            return typeface;
    }
    throw ContentError("The font \"" + family + "\" is not installed or cannot be read.");
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    bitmap.coverage.reserve(size_t{source.width} * source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so the pitch can exceed the width. With a width of 5 and a pitch of
        // 8, five bytes of each row are copied.
        const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
    }
    return bitmap;
}

} // namespace

Typeface& Typeface::Find(const std::string& family) {
    // This makes an empty slot first. If Open throws, the slot stays null and the next call tries
    // again.
    std::unique_ptr<Typeface>& typeface = Library().faces[family];
    if (!typeface)
        typeface = Open(family);
    return *typeface;
}

Typeface::~Typeface() {
    FT_Done_Face(face_);
}

std::uint32_t Typeface::GlyphIndex(char32_t code) const {
    return FT_Get_Char_Index(face_, code);
}

float Typeface::Advance(std::uint32_t glyph) const {
    FT_Fixed advance = 0;
    // Unscaled, the advance comes in font units: 1024 in a face of 2048 units per em gives 0.5 at
    // every size.
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face_->units_per_EM;
}

GlyphBitmap Typeface::Rasterize(std::uint32_t index, const GlyphStyle& style) {
    const FT_Int32 hinting = style.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // A width of 0 means the same as the height. Embedded bitmaps are refused because the steps
    // below need an outline to change.
    if (FT_Set_Pixel_Sizes(face_, 0, style.pixelSize) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | hinting) != 0)
        return {};

    // Bold grows sideways only: stacked horizontal strokes, as in Chinese, would run together.
    FT_Outline& outline = face_->glyph->outline;
    if (style.bold)
        FT_Outline_EmboldenXY(&outline, std::lround(kBoldGrowth * style.pixelSize * kPixel), 0);
    FT_Outline_Translate(&outline, FT_Pos{style.shift} * kQuarterPixel, 0);

    FT_Glyph glyph = nullptr;
    // Copies the outline out of the face's slot, so bold and shift have to be applied before this.
    if (FT_Get_Glyph(face_->glyph, &glyph) != 0)
        return {};
    if (style.outline > 0) {
        FT_Stroker_Set(Library().stroker, FT_Fixed{style.outline} * kQuarterPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outside border only, which grows the shape instead of hollowing it. On success
        // the old glyph is released and the pointer replaced.
        FT_Glyph_StrokeBorder(&glyph, Library().stroker, false, true);
    }
    const bool painted = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership starts only here, since the calls above may swap the pointer. If painting failed,
    // it still holds the outline glyph, which is released just the same.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return painted ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

} // namespace engine
