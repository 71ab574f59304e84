#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

class Display;

struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    /// The cameras that drew.
    int cameras = 0;
    /// The lights that reached each surface drawn, summed.
    int lights = 0;
};

/// Draws frames. Everything here needs a display; nothing else in the renderer does.
namespace Graphics {

/// Draws the cameras whose pictures are seen, then the overlay, into the display's letterboxed picture.
void DrawFrame(const Display& display);
/// What the last frame cost.
const FrameStats& Stats();
/// The screen as last drawn, without the letterbox bars. Call it before the display presents the frame.
Bitmap ReadScreen();

/// How many quality levels there are: 0 is the cheapest picture, the last one the full look.
inline constexpr int kQualityLevels = 3;
/// Trades the look for cost: at 0 no bloom or motion blur, and fewer lights a surface; outlines stay at every level.
/// Clamped to the levels.
void SetQualityLevel(int level);
/// The level in force; the full look until one is set.
int QualityLevel();

} // namespace Graphics
} // namespace engine
