#pragma once

#include "engine/core/Math.h"

namespace engine {

class Display;

enum class ScreenOrientation { LandscapeLeft, Portrait };

/// The screen as a game sees it: the letterboxed picture, in pixels, y up. Without a display it is 960 by 540.
namespace Screen {
/// Makes `display` (which may be null) the one described here.
void Attach(Display* display);

int Width();
int Height();
Vec2 Size();
/// The monitor's own resolution.
int NativeWidth();
int NativeHeight();

bool IsFullscreen();
void SetVSync(bool enabled);

/// The way a handheld should be held. A desktop window only remembers it.
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);
} // namespace Screen

} // namespace engine
