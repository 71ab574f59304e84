#include "engine/devices/SdlGamepads.h"
#include "engine/devices/SdlKeys.h"
#include "engine/system/Display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr PixelSize kSmallestWindow{480, 270};
constexpr PixelSize kWindowSizes[] = {{1920, 1080}, {1280, 720}, {960, 540}};

[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// SDL's video service, up for as long as this lives.
struct Video {
    Video() {
        // Fingers and the mouse are told apart, so neither may pose as the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // By default even a small window would switch off the compositor of the whole desktop.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on.");
        // With no desktop SDL falls back on a driver whose windows nobody can see.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver == "offscreen" || driver == "dummy") {
            SDL_Quit();
            throw DisplayError("There is no display to open a window on.");
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// The largest of the usual sizes that leaves room on the desktop.
PixelSize FirstWindowSize() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    for (const PixelSize size : kWindowSizes) {
        if (size.width < desktop.w && size.height < desktop.h)
            return size;
    }
    return *std::rbegin(kWindowSizes);
}

std::optional<MouseButton> TranslateButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

KeyEvent TranslateKey(const SDL_KeyboardEvent& event) {
    return {KeyFromKeycode(event.keysym.sym, event.keysym.scancode), event.state == SDL_PRESSED,
            KeyFromScancode(event.keysym.scancode)};
}

class SdlWindow final : public Window {
public:
    SdlWindow(const std::string& title, PixelSize wanted) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // Cameras draw into textures, which have their own.

        const PixelSize size = wanted.width > 0 && wanted.height > 0 ? wanted : FirstWindowSize();
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                       size.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_)
            Fail("Cannot open a window for OpenGL ES 3.");
        context_.reset(SDL_GL_CreateContext(window_.get()));
        if (!context_)
            Fail("The graphics driver does not offer OpenGL ES 3.");
        SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
        Measure();
    }

    PixelSize Size() const override { return pixels_; }
    PixelSize NativeSize() const override { return monitor_; }
    void Present() override { SDL_GL_SwapWindow(window_.get()); }
    void SetVSync(bool enabled) override { SDL_GL_SetSwapInterval(enabled ? 1 : 0); }

    void Resize(PixelSize size) override {
        SDL_SetWindowSize(window_.get(), size.width, size.height);
        // The desktop may take a moment to grant it; what it has granted so far is what is drawn on.
        SDL_PumpEvents();
        Measure();
    }

    bool IsFullscreen() const override { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

    void Poll(std::vector<InputEvent>& events) override {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Translate(event, events);
    }

    void CaptureMouse(bool captured) override {
        warpTarget_.reset();
        if (captured)
            SDL_GetMouseState(&mouseBeforeCapture_.x, &mouseBeforeCapture_.y);
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
        // An input method for Chinese or Japanese would swallow the keys that walk.
        if (captured)
            SDL_StopTextInput();
        else if (!SDL_HasScreenKeyboardSupport())
            SDL_StartTextInput();
        // The game's pointer stood still meanwhile, so that is where the mouse comes back.
        if (!captured && SDL_GetKeyboardFocus() == window_.get()) {
            SDL_WarpMouseInWindow(window_.get(), mouseBeforeCapture_.x, mouseBeforeCapture_.y);
            warpTarget_ = mouseBeforeCapture_;
        }
    }

    void ShowSystemCursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

    void Rumble(int gamepadId, float left, float right, float seconds) override {
        gamepads_.Rumble(gamepadId, left, right, seconds);
    }

private:
    void Measure() {
        SDL_GL_GetDrawableSize(window_.get(), &pixels_.width, &pixels_.height);
        SDL_GetWindowSize(window_.get(), &points_.width, &points_.height);
        SDL_DisplayMode mode{};
        const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0;
        monitor_ = known ? PixelSize{mode.w, mode.h} : pixels_;
    }

    /// From fractions of the window, y down, to pixels of the picture, y up.
    Vec2 ToScreen(Vec2 fraction) const {
        const PixelRect picture = Picture();
        return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels_.width, pixels_.height) - Vec2(picture.x, picture.y);
    }

    MouseMoveEvent TranslateMotion(const SDL_MouseMotionEvent& event) {
        const bool warped = warpTarget_ && warpTarget_->x == event.x && warpTarget_->y == event.y;
        if (warped)
            warpTarget_.reset();
        return {ToScreen(Vec2(event.x, event.y) / Vec2(points_.width, points_.height)), Vec2(event.xrel, -event.yrel),
                warped};
    }

    FingerEvent TranslateFinger(const SDL_TouchFingerEvent& event, FingerPhase phase) const {
        return {static_cast<int>(event.fingerId), phase, ToScreen({event.x, event.y})};
    }

    void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& events) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
            events.emplace_back(FocusEvent{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        else
            Measure();
    }

    void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
        switch (event.type) {
        case SDL_QUIT: events.emplace_back(QuitEvent{}); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(event.window, events); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat)
                events.emplace_back(TranslateKey(event.key));
            break;
        case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
        case SDL_MOUSEMOTION: events.emplace_back(TranslateMotion(event.motion)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = TranslateButton(event.button.button))
                events.emplace_back(MouseButtonEvent{*button, event.button.state == SDL_PRESSED});
            break;
        case SDL_MOUSEWHEEL: events.emplace_back(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_FINGERDOWN: events.emplace_back(TranslateFinger(event.tfinger, FingerPhase::Down)); break;
        case SDL_FINGERMOTION: events.emplace_back(TranslateFinger(event.tfinger, FingerPhase::Moved)); break;
        case SDL_FINGERUP: events.emplace_back(TranslateFinger(event.tfinger, FingerPhase::Up)); break;
        default: gamepads_.Translate(event, events); break;
        }
    }

    Video video_;
    SdlGamepads gamepads_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    PixelSize pixels_;
    PixelSize points_; ///< The window in the units of mouse events; fewer than pixels on a high-density display.
    PixelSize monitor_;
    SDL_Point mouseBeforeCapture_{};
    std::optional<SDL_Point> warpTarget_; ///< Where the last warp put the pointer, until the motion it makes arrives.
};

} // namespace

std::unique_ptr<Window> OpenWindow(const std::string& title, PixelSize size) {
    return std::make_unique<SdlWindow>(title, size);
}

} // namespace engine
