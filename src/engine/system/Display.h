#pragma once

#include "engine/devices/InputEvent.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels, from the lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The largest 16:9 rectangle that fits in the middle of a surface.
PixelRect Letterbox(PixelSize surface);

/// There is no display or no OpenGL ES 3; the text is fit to show to the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something to draw on. Its OpenGL ES 3 context is current for as long as it lives, and it is framebuffer 0.
class Display {
public:
    Display() { ++open_; }
    virtual ~Display() { --open_; }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Cached meshes and textures outlive the display, and must then leave OpenGL alone.
    static bool AnyIsOpen() { return open_ > 0; }

    /// The whole surface in real pixels.
    virtual PixelSize Size() const = 0;
    /// The size of the monitor it is on.
    virtual PixelSize NativeSize() const { return Size(); }
    /// The part of the surface that shows the game; the rest is for black bars.
    PixelRect Picture() const { return Letterbox(Size()); }

    /// Shows what was drawn.
    virtual void Present() = 0;

    virtual void SetVSync(bool) {}
    virtual bool IsFullscreen() const { return false; }

private:
    static inline int open_ = 0;
};

/// A display on the desktop, which is also where the player's input comes from.
class Window : public Display, public InputSource {
public:
    /// Asks the desktop for a window of that many pixels; it may give another size.
    virtual void Resize(PixelSize size) = 0;
};

/// Opens a resizable window, or throws DisplayError. Without a size, the largest usual one that fits the desktop.
std::unique_ptr<Window> OpenWindow(const std::string& title, PixelSize size = {});

/// Opens a surface in memory that needs no desktop, or throws DisplayError.
std::unique_ptr<Display> OpenOffscreenDisplay(PixelSize size = {960, 540});

} // namespace engine
