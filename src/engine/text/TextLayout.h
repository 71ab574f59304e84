#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <string_view>
#include <vector>

namespace engine {

/// Rich text measured and broken into lines. Needs no display.
class TextLayout {
public:
    /// How high an inline sprite is, and how far its middle lies above the baseline, in font sizes.
    static constexpr float kSpriteHeight = 1.15f;
    static constexpr float kLetterMiddle = 0.35f;

    /// A letter with its shape: a glyph, a sprite, or neither for a line feed.
    struct Shape {
        Letter letter;
        const Font::Glyph* glyph = nullptr;
        SpritePtr sprite{};
        float advance = 0;
        bool mayBreakAfter = false;
    };

    /// The shapes `first` up to `end`; the baseline is measured down from the top of the text.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        float baseline = 0;
    };

    /// The lines of the text. Every length is to be multiplied by `scale`, which is below 1 when shrunk to fit.
    struct Block {
        std::vector<Line> lines;
        Vec2 size{0, 0};
        float scale = 1;
        bool splitsWord = false;
    };

    TextLayout() = default;
    TextLayout(std::string_view markup, const Font& font, float size, float lineSpacing = 1);

    const std::vector<Shape>& Shapes() const { return shapes_; }

    /// Breaks the text into lines no wider than `width`; with 0, only at line feeds.
    Block Wrap(float width) const;
    /// Like Wrap, shrunk until it fits the box. A side of 0 sets no limit.
    Block Fit(Vec2 box, bool wrap) const;

private:
    void FindBreaks();
    size_t LineEnd(size_t first, float width, bool& splitsWord) const;

    std::vector<Shape> shapes_;
    float lineSpacing_ = 1;
};

} // namespace engine
