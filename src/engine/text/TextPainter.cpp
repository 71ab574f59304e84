/*
 * Draws a laid-out label as textured rectangles, one pass over the letters for each layer.
 * ForEachLetter turns the alignment and the lines into pen positions, and Place adds scale, wave
 * and colour. Outlines and faces meet in PaintGlyph, which picks a pixel size, gets the glyph from
 * the atlas and maps its pixels back to canvas units. The layout's lengths are unscaled, so each
 * one used here is multiplied by the block's scale.
 */
#include "engine/text/TextPainter.h"

#include "engine/core/Clock.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Lengths are fractions of the font size.
constexpr float kItalicSlant = 0.2f;
constexpr float kStrikeThickness = 0.07f;
constexpr float kWaveHeight = 0.035f;
constexpr double kWaveRadiansPerSecond = 6;
// With the speed above, a swing takes about a second and one wave spans some ten letters.
constexpr double kWaveRadiansPerLetter = 0.6;

/// Off the pixel grid, glyphs painted a little too large stay sharp under filtering.
constexpr float kOversampling = 1.25f;
/// Off the pixel grid sizes come in steps, or a label would be painted anew with each step toward it.
constexpr float kSizesPerOctave = 4;
constexpr float kSmallestPixelSize = 4;
constexpr float kWidestOutline = 0.25f;

/// A letter where it is drawn: the pen is on the baseline, in the label's own space.
struct PlacedLetter {
    // Refers into the layout, so a placed letter must not outlive it.
    const TextLayout::Shape& shape;
    Vec2 pen;
    float size;
    float advance;
    Color color;

    Slant Lean() const { return {shape.letter.italic ? kItalicSlant : 0, pen.y + size * TextLayout::kLetterMiddle}; }
};

class TextPainter {
public:
    // The block must come from this very layout, because its lines hold indices into the layout's
    // shapes.
    TextPainter(const Text& label, const TextLayout& layout, const TextLayout::Block& block, Painter& painter)
        : label_(label), layout_(layout), block_(block), painter_(painter),
          material_(label.material ? *label.material : FontMaterial{}) {}

    /// Layer by layer, so that no outline covers a neighbouring letter and each texture is used once.
    void Paint() {
        // A shadow without an outline needs this pass too; it is then drawn with an outline width
        // of 0.
        if (material_.outlineWidth > 0 || material_.shadowOffset > 0)
            ForEachLetter(&TextPainter::PaintOutline);
        ForEachLetter(&TextPainter::PaintFace);
        ForEachLetter(&TextPainter::PaintSprite);
        ForEachLetter(&TextPainter::PaintStrike);
    }

private:
    void ForEachLetter(void (TextPainter::*paint)(const PlacedLetter&)) {
        const Rect box = label_.rectTransform->LocalRect();
        // Relies on the enum running row by row, three to a row: Right is 5, so column 2 and row
        // 1, which gives shares of 1 and 0.5.
        const int cell = static_cast<int>(label_.alignment);
        const Vec2 share = Vec2(cell % 3, cell / 3) / 2.0f;
        // y points up, so the text hangs from the upper edge. In a box 100 high, a text 40 high
        // with a share of 0.5 starts 30 below it.
        const float top = box.Max().y - (box.height - block_.size.y * block_.scale) * share.y;
        for (const TextLayout::Line& line : block_.lines) {
            Vec2 pen = painter_.Snap(
                {box.x + (box.width - line.width * block_.scale) * share.x, top - line.baseline * block_.scale});
            // The limit counts through the whole text, blanks and line feeds included. Lines are
            // still aligned by their full width, so letters do not shift as more appear.
            for (size_t i = line.first; i < std::min(line.end, label_.visibleLetters); ++i) {
                const PlacedLetter letter = Place(i, pen);
                if (letter.size > 0 && painter_.MayShow(pen, 2 * letter.size))
                    (this->*paint)(letter);
                // Advances even past a skipped letter, and without rounding, so that snapping
                // errors do not add up along the line.
                pen.x += letter.advance;
            }
        }
    }

    // The pen is a copy: the wave lifts this letter and not the ones after it.
    PlacedLetter Place(size_t index, Vec2 pen) const {
        const TextLayout::Shape& shape = layout_.Shapes()[index];
        const Letter& letter = shape.letter;
        const float size = letter.size * block_.scale;
        if (letter.wave > 0 && label_.effectsEnabled) {
            // Kept in double until after the sine, as a float would grow too coarse when the clock
            // has run for long.
            const double phase = Clock::Now() * kWaveRadiansPerSecond - double(index) * kWaveRadiansPerLetter;
            pen.y += letter.wave * kWaveHeight * size * static_cast<float>(std::sin(phase));
        }
        // A tag's colour replaces the label's but is still faded by it: alpha 0.5 in a label of
        // alpha 0.5 gives 0.25.
        const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * label_.color.a) : label_.color;
        return {shape, pen, size, shape.advance * block_.scale, color};
    }

    void PaintOutline(const PlacedLetter& letter) {
        // Falls to the lower right, as y points up. The alpha below follows the letter's, so both
        // fade together.
        const float drop = material_.shadowOffset * letter.size;
        PaintGlyph(letter, {drop, -drop}, std::min(material_.outlineWidth, kWidestOutline),
                   material_.outline.WithAlpha(material_.outline.a * letter.color.a));
    }

    void PaintFace(const PlacedLetter& letter) { PaintGlyph(letter, {0, 0}, 0, letter.color * material_.face); }

    void PaintGlyph(const PlacedLetter& letter, Vec2 offset, float outline, Color color) {
        if (!letter.shape.glyph)
            return;
        const float seenSize = letter.size * painter_.PixelsPerUnit();
        // Larger letters leave the grid path and are stretched. On the grid a seen size of 20.6 is
        // painted at 20, and 20.8 at 21.
        const bool onGrid = painter_.IsOnPixelGrid() && seenSize <= GlyphAtlas::kLargestPixelSize;
        // On the grid sizes round down more readily than up: a glyph too large would crowd its neighbours.
        const float pixelSize = std::max(onGrid ? std::floor(seenSize + 0.3f) : SteppedSize(seenSize), 1.0f);
        // The outline is counted in quarter pixels and rounded up so that a thin one does not
        // vanish: 0.03 at 20 pixels is 2.4 quarters, kept as 3.
        GlyphStyle style{.pixelSize = static_cast<std::uint16_t>(pixelSize),
                         .outline = static_cast<std::uint16_t>(std::ceil(outline * pixelSize * 4)),
                         .bold = letter.shape.glyph->bold,
                         .hinted = onGrid};
        // Canvas units per glyph pixel. On the grid that is exactly one screen pixel; off it, the
        // factor brings the stepped size back to the letter's true size.
        const float texel = onGrid ? 1 / painter_.PixelsPerUnit() : letter.size / pixelSize;
        Vec2 pen = letter.pen + offset;
        if (onGrid)
            pen = SnapPen(pen, texel, letter.shape.glyph->advance < 1 ? &style.shift : nullptr);

        // Must follow SnapPen, which may still change the style's shift.
        const AtlasGlyph& glyph = GlyphAtlas::Get(*letter.shape.glyph, style);
        if (glyph.texture)
            painter_.Rectangle({.texture = glyph.texture}, pen + glyph.pixels.Min() * texel,
                               pen + glyph.pixels.Max() * texel, glyph.uv.Min(), glyph.uv.Max(), color, letter.Lean());
    }

    // Rounds to the nearest quarter of an octave, steps of about 19%: a seen size of 20 wants 25,
    // whose logarithm of 4.64 becomes 4.75, so 27 is painted.
    static float SteppedSize(float seenSize) {
        const float wanted =
            std::clamp(seenSize * kOversampling, kSmallestPixelSize, float{GlyphAtlas::kLargestPixelSize});
        return std::round(std::exp2(std::round(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave));
    }

    /// Narrow letters need quarter pixels to be evenly spaced. Square ones, with no `shift`, are sharper on whole
    /// pixels.
    Vec2 SnapPen(Vec2 pen, float pixel, std::uint8_t* shift) const {
        Vec2 snapped = painter_.Snap(pen);
        if (shift) {
            // The shift only points right, so a pen left of the snapped pixel first steps back by
            // one. In pixels, a pen at 10.8 snapped to 11 gives -1 quarter, which becomes pixel 10
            // with shift 3.
            const int quarters = RoundToInt((pen.x - snapped.x) / pixel * 4);
            snapped.x -= quarters < 0 ? pixel : 0;
            *shift = static_cast<std::uint8_t>((quarters + 4) % 4);
        }
        return snapped;
    }

    void PaintSprite(const PlacedLetter& letter) {
        const Sprite* sprite = letter.shape.sprite.get();
        if (!sprite)
            return;
        // The height follows the letter and the width keeps the sprite's proportions: 64 by 32 at
        // size 20 becomes 46 by 23. The advance includes a gap, which centring splits between both
        // sides.
        const Vec2 size = sprite->size * (letter.size * TextLayout::kSpriteHeight / sprite->size.y);
        const Vec2 middle = letter.pen + Vec2(letter.advance / 2, letter.size * TextLayout::kLetterMiddle);
        const Vec2 corner = painter_.Snap(middle - size / 2.0f);
        painter_.Rectangle({.texture = sprite->texture.get()}, corner, corner + size, sprite->uvMin, sprite->uvMax,
                           Color::white.WithAlpha(std::min(letter.color.a * material_.face.a, 1.0f)));
    }

    void PaintStrike(const PlacedLetter& letter) {
        if (!label_.strikethrough && !letter.shape.letter.struck)
            return;
        // Each letter draws a piece as wide as its advance, so the pieces join into one line,
        // across blanks too. It is kept at least a pixel thick.
        const Vec2 corner = letter.pen + Vec2(0, letter.size * (TextLayout::kLetterMiddle - kStrikeThickness));
        const float thickness = std::max(letter.size * kStrikeThickness, 1 / painter_.PixelsPerUnit());
        painter_.Rectangle({}, corner, corner + Vec2(letter.advance, thickness), {0, 0}, {1, 1},
                           letter.color * material_.face);
    }

    const Text& label_;
    const TextLayout& layout_;
    const TextLayout::Block& block_;
    Painter& painter_;
    // Held by value, since a label without a material gets a default one that exists only here.
    const FontMaterial material_;
};

} // namespace

void PaintText(const Text& label, const TextLayout& layout, const TextLayout::Block& block, Painter& painter) {
    TextPainter(label, layout, block, painter).Paint();
}

} // namespace engine
