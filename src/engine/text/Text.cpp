/*
 * Measures and paints a label through two caches: the shaped text for the current content, and its
 * lines for the current rectangle and flags. Both are checked on each use, so public fields may
 * change at any time without notice.
 */
#include "engine/text/Text.h"

#include "engine/text/TextPainter.h"

namespace engine {

float Text::PreferredWidth() const {
    return Layout().Wrap(0).size.x;
}

float Text::PreferredHeight() const {
    return Layout().Wrap(wrap ? rectTransform->Size().x : 0).size.y;
}

const TextLayout& Text::Layout() const {
    // Narrowed to the content, so a new colour or alignment causes no new layout.
    const TextContent& content = *this;
    if (content != laidOut_) {
        layout_ = TextLayout(text, *font, fontSize, lineSpacing);
        laidOut_ = content;
        // The old lines index into the replaced shapes, so they must go even if the frame is
        // unchanged.
        fittedTo_.reset();
    }
    return layout_;
}

const TextLayout::Block& Text::Fitted() const {
    const TextLayout& layout = Layout();
    const Frame frame{rectTransform->Size(), wrap, shrinkToFit};
    if (frame != fittedTo_) {
        fitted_ = shrinkToFit ? layout.Fit(frame.size, wrap) : layout.Wrap(wrap ? frame.size.x : 0);
        fittedTo_ = frame;
    }
    return fitted_;
}

void Text::Paint(Painter& painter) const {
    if (text.empty())
        return;
    const TextLayout::Block& block = Fitted();
    // Fitted has just refreshed layout_, so it can be read directly.
    PaintText(*this, layout_, block, painter);
}

void Text::CloneTo(GameObject& clone) const {
    Text* copy = clone.Add<Text>();
    static_cast<TextContent&>(*copy) = *this;
    copy->color = color;
    copy->alignment = alignment;
    copy->wrap = wrap;
    copy->shrinkToFit = shrinkToFit;
    copy->strikethrough = strikethrough;
    copy->material = material;
}

} // namespace engine
