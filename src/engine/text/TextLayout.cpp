#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

namespace engine {
namespace {

// All fonts share these line metrics, so that a fallback glyph never moves its line.
constexpr float kAscent = 0.98f;
constexpr float kDescent = 0.27f;
constexpr float kSpriteGap = 0.1f;

/// The share of one line's height that is empty, and may stick out of a box the text is fitted into.
constexpr float kLeadingShare = 0.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestWrappedScale = 0.3f;
/// Lets a text into a box that was sized from its own measure, whatever the rounding.
constexpr float kTolerance = 1.0005f;

bool IsBlank(const TextLayout::Shape& shape) {
    return shape.letter.code == U' ' || shape.letter.code == U'\n';
}

/// Sprites and Korean syllables break like Latin letters: an icon stays with its amount, and a Korean word stays whole.
char32_t BreaksLike(char32_t code) {
    const bool isHangul = code >= U'가' && code <= U'힣';
    return isHangul || code == Letter::kSpriteCode ? U'A' : code;
}

TextLayout::Shape ShapeOf(Letter letter, const Font& font) {
    TextLayout::Shape shape{.letter = std::move(letter)};
    if (shape.letter.code == Letter::kSpriteCode) {
        shape.sprite = Sprite::Find(shape.letter.sprite);
        if (shape.sprite)
            shape.advance = TextLayout::kSpriteHeight * shape.sprite->size.x / shape.sprite->size.y + kSpriteGap;
    } else if (shape.letter.code != U'\n') {
        shape.glyph = &font.GlyphFor(shape.letter.code);
        shape.advance = shape.glyph->advance;
    }
    shape.advance *= shape.letter.size;
    return shape;
}

/// The largest scale, at most 1, at which the block lies inside the box.
float ScaleToFit(const TextLayout::Block& block, Vec2 box) {
    const auto limit = [](float room, float need) { return room > 0 && need > room * kTolerance ? room / need : 1.0f; };
    const float leading =
        block.lines.empty() ? 0 : block.lines.front().baseline * kLeadingShare * (1 + kDescent / kAscent);
    return std::min(limit(box.x, block.size.x), limit(box.y, block.size.y - leading));
}

} // namespace

TextLayout::TextLayout(std::string_view markup, const Font& font, float size, float lineSpacing)
    : lineSpacing_(lineSpacing) {
    for (Letter& letter : ParseRichText(markup, size))
        shapes_.push_back(ShapeOf(std::move(letter), font));
    FindBreaks();
}

void TextLayout::FindBreaks() {
    if (shapes_.empty())
        return;
    [[maybe_unused]] static const bool initialized = (init_linebreak(), true);

    std::vector<utf32_t> codes;
    codes.reserve(shapes_.size());
    for (const Shape& shape : shapes_)
        codes.push_back(BreaksLike(shape.letter.code));
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    for (size_t i = 0; i < shapes_.size(); ++i)
        shapes_[i].mayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK;
}

size_t TextLayout::LineEnd(size_t first, float width, bool& splitsWord) const {
    size_t lastBreak = first;
    float x = 0;
    for (size_t i = first; i < shapes_.size(); ++i) {
        if (shapes_[i].letter.code == U'\n')
            return i + 1;
        x += shapes_[i].advance;
        if (width > 0 && x > width * kTolerance && i > first && !IsBlank(shapes_[i])) {
            splitsWord |= lastBreak == first;
            return lastBreak > first ? lastBreak : i;
        }
        if (shapes_[i].mayBreakAfter)
            lastBreak = i + 1;
    }
    return shapes_.size();
}

TextLayout::Block TextLayout::Wrap(float width) const {
    Block block;
    float top = 0;
    for (size_t first = 0; first < shapes_.size(); first = block.lines.back().end) {
        Line line{.first = first, .end = LineEnd(first, width, block.splitsWord)};
        float x = 0;
        float size = 0;
        for (size_t i = line.first; i < line.end; ++i) {
            x += shapes_[i].advance;
            if (!IsBlank(shapes_[i])) {
                line.width = x;
                size = std::max(size, shapes_[i].letter.size);
            }
        }
        // An empty line is as high as its line feed, which is how texts make narrow spacers.
        if (size == 0)
            size = shapes_[line.end - 1].letter.size;
        line.baseline = top + kAscent * size;
        top += (kAscent + kDescent) * size * lineSpacing_;
        block.size = {std::max(block.size.x, line.width), line.baseline + kDescent * size};
        block.lines.push_back(line);
    }
    return block;
}

TextLayout::Block TextLayout::Fit(Vec2 box, bool wrap) const {
    for (float scale = 1;; scale *= kShrinkStep) {
        Block block = Wrap(wrap ? box.x / scale : 0);
        const float fitting = ScaleToFit(block, box);
        const bool canRewrap = wrap && box.x > 0 && scale > kSmallestWrappedScale;
        if (!canRewrap || (fitting >= scale && !block.splitsWord)) {
            block.scale = std::min(scale, fitting);
            return block;
        }
    }
}

} // namespace engine
