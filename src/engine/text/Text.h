#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <limits>
#include <optional>
#include <string>

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// All that decides the shape of a label. Assign freely: it is laid out again only when it is next measured or drawn,
/// and only if something differs.
struct TextContent {
    /// UTF-8 with the tags of ParseRichText.
    std::string text;
    const Font* font = Font::Sans();
    /// The height of a letter in the units of the canvas, as in a `<size>` tag. A line is 1.25 of it high.
    float fontSize = 20;
    float lineSpacing = 1;

    bool operator==(const TextContent&) const = default;
};

/// A rich-text label on a canvas, be that on the screen or in the world. A side of its rectangle that is 0 sets no
/// limit to the text, and only marks where it is aligned.
class Text : public Graphic, public TextContent {
public:
    static constexpr size_t kAllLetters = std::numeric_limits<size_t>::max();

    /// The width of the text without wrapping or shrinking.
    float PreferredWidth() const;
    /// Its height when wrapped to the rectangle, without shrinking.
    float PreferredHeight() const;
    Vec2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    /// The share of its size that the text keeps to fit the rectangle.
    float FitScale() const { return Fitted().scale; }

    void Paint(Painter& painter) const override;

    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// Makes the text smaller rather than let it leave the rectangle.
    bool shrinkToFit = true;
    bool strikethrough = false;
    /// Null for plain letters.
    const FontMaterial* material = nullptr;

    /// Only this many letters are drawn, each in its final place.
    size_t visibleLetters = kAllLetters;
    /// Whether the letters in a `<wave>` move.
    bool effectsEnabled = true;

protected:
    void CloneTo(GameObject& clone) const override;

private:
    struct Frame {
        Vec2 size;
        bool wrap;
        bool shrinkToFit;

        bool operator==(const Frame&) const = default;
    };

    const TextLayout& Layout() const;
    const TextLayout::Block& Fitted() const;

    mutable TextContent laidOut_;
    mutable TextLayout layout_;
    mutable std::optional<Frame> fittedTo_;
    mutable TextLayout::Block fitted_;
};

} // namespace engine
