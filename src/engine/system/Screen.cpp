/*
 * Answers questions about the screen from the attached display, or with fixed values while there
 * is none. The pointer is borrowed, so a display has to stay alive until another or null is
 * attached.
 */
#include "engine/system/Screen.h"

#include "engine/system/Display.h"

#include <algorithm>

namespace engine {
namespace {

constexpr PixelSize kSizeWithoutDisplay{960, 540};

Display* attached = nullptr;
ScreenOrientation currentOrientation = ScreenOrientation::LandscapeLeft;

} // namespace

// Adding about half the divisor rounds to the nearest pixel. A surface of 1000 by 1000 keeps its
// width, as 16004 / 9 = 1778 is more, and gets the height 9008 / 16 = 563, starting at y = 218.
PixelRect Letterbox(PixelSize surface) {
    const int width = std::max(1, std::min(surface.width, (surface.height * 16 + 4) / 9));
    const int height = std::max(1, std::min(surface.height, (surface.width * 9 + 8) / 16));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

void Screen::Attach(Display* display) {
    attached = display;
}

int Screen::Width() {
    return attached ? attached->Picture().width : kSizeWithoutDisplay.width;
}

int Screen::Height() {
    return attached ? attached->Picture().height : kSizeWithoutDisplay.height;
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

int Screen::NativeWidth() {
    return (attached ? attached->NativeSize() : kSizeWithoutDisplay).width;
}

int Screen::NativeHeight() {
    return (attached ? attached->NativeSize() : kSizeWithoutDisplay).height;
}

bool Screen::IsFullscreen() {
    return attached && attached->IsFullscreen();
}

void Screen::SetVSync(bool enabled) {
    if (attached)
        attached->SetVSync(enabled);
}

ScreenOrientation Screen::Orientation() {
    return currentOrientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    currentOrientation = orientation;
}

} // namespace engine
