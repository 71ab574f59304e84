/*
 * Provides an OpenGL ES 3 context without a window, through EGL's surfaceless platform and a
 * pbuffer of the requested size. The constructor takes connection, pixel format, surface and
 * context in that order, as each needs the ones before it, and Require turns a failed step into a
 * DisplayError.
 */
#include "engine/system/Display.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

// eglGetError tells of the latest EGL call on this thread, so this has to follow directly after
// the call it checks.
void Require(bool succeeded, const char* what) {
    if (!succeeded)
        throw DisplayError(fmt::format("Cannot draw offscreen: no {} (EGL error {:#x}).", what, eglGetError()));
}

EGLConfig ChooseConfig(EGLDisplay connection) {
    // clang-format off
    constexpr EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call also succeeds when no format matches, leaving found at 0, so the count is tested
    // too.
    Require(eglChooseConfig(connection, wanted, &config, 1, &found) && found == 1, "fitting pixel format");
    return config;
}

/// Ending the connection also frees its surface and context.
struct Disconnect {
    void operator()(EGLDisplay connection) const {
        // Termination puts off destroying a context or surface that is still current, so they are
        // released first.
        eglMakeCurrent(connection, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(connection);
        eglReleaseThread();
    }
};

class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(PixelSize size)
        : size_(size), connection_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
        Require(connection_ && eglInitialize(connection_.get(), nullptr, nullptr), "graphics driver");
        const EGLConfig config = ChooseConfig(connection_.get());

        const EGLint dimensions[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
        surface_ = eglCreatePbufferSurface(connection_.get(), config, dimensions);
        Require(surface_ != EGL_NO_SURFACE, "surface");

        constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLContext context = eglCreateContext(connection_.get(), config, EGL_NO_CONTEXT, version);
        Require(context != EGL_NO_CONTEXT && eglMakeCurrent(connection_.get(), surface_, surface_, context),
                "OpenGL ES 3 context");
    }

    PixelSize Size() const override { return size_; }
    void Present() override { glFinish(); }

private:
    PixelSize size_;
    // Also cleans up when the constructor throws halfway, since this member is complete by then
    // while the destructor of the class would not run.
    std::unique_ptr<void, Disconnect> connection_;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

} // namespace

std::unique_ptr<Display> OpenOffscreenDisplay(PixelSize size) {
    return std::make_unique<OffscreenDisplay>(size);
}

} // namespace engine
