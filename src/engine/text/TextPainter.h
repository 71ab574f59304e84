#pragma once

#include "engine/canvas/Painter.h"
#include "engine/text/Text.h"

namespace engine {

/// Turns a label's lines into quads, with glyphs painted for the size at which they are seen.
void PaintText(const Text& label, const TextLayout& layout, const TextLayout::Block& block, Painter& painter);

} // namespace engine
