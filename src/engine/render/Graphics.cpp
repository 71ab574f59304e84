#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Gl.h"
#include "engine/system/Display.h"

#include <glm/gtc/matrix_transform.hpp>

#include <set>

namespace engine::Graphics {
namespace {

using PictureSet = std::set<const RenderTexture*>;

/// Where the last frame went on the display.
PixelRect screenArea;

int qualityLevel = kQualityLevels - 1;

/// From the cheapest to the full look. The lights are counts that the surface shader is compiled for. Outlines are
/// not among the effects: they show what a click reaches, so they are drawn at every level.
constexpr gl::Quality kQualities[kQualityLevels] = {
    {.bloom = false, .motionBlur = false, .mostLights = 2},
    {.bloom = true, .motionBlur = false, .mostLights = 4},
    {.bloom = true, .motionBlur = true, .mostLights = 8},
};

std::vector<const Camera*> CamerasOf(const RenderTexture* target) {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Registry<Camera>::All())
        if (camera->targetTexture.get() == target)
            cameras.push_back(camera);
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void DrawCameras(const std::vector<const Camera*>& cameras, RenderTexture& picture, PictureSet& drawn);

/// Brings up to date the render textures that a view shows. So a picture that nobody sees is never drawn.
void DrawPicturesIn(const auto& view, PictureSet& drawn) {
    std::vector<Texture*> textures;
    view.ListTextures(textures);
    for (Texture* texture : textures)
        if (auto* picture = dynamic_cast<RenderTexture*>(texture); picture && drawn.insert(picture).second)
            DrawCameras(CamerasOf(picture), *picture, drawn);
}

void DrawCameras(const std::vector<const Camera*>& cameras, RenderTexture& picture, PictureSet& drawn) {
    if (!cameras.empty() && cameras.front()->clear != Camera::Clear::Color) {
        picture.BindAsTarget();
        picture.SetOpaque(false);
        gl::Clear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        CameraPass pass(*camera);
        DrawPicturesIn(pass, drawn);
        pass.Draw(picture);
    }
}

/// Cameras without a target draw into a stand-in for the screen, which their effects can read back.
RenderTexture* DrawScreenCameras(PictureSet& drawn) {
    const std::vector<const Camera*> cameras = CamerasOf(nullptr);
    if (cameras.empty())
        return nullptr;
    RenderTexture& picture = gl::Scratch("screen", screenArea.width, screenArea.height);
    DrawCameras(cameras, picture, drawn);
    return &picture;
}

BatchPainter GatherOverlay() {
    const Vec2 size(screenArea.width, screenArea.height);
    const DrawView view{nullptr, size, glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1e4f, 1e4f)};
    std::vector<std::pair<int, Drawable*>> entries;
    for (Drawable* drawable : Registry<Drawable>::All())
        if (const auto order = drawable->OrderIn(view))
            entries.emplace_back(order->sortingOrder, drawable);
    std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry.first; });

    BatchPainter overlay(view);
    for (const auto& [sortingOrder, drawable] : entries)
        overlay.Add(*drawable, false);
    return overlay;
}

} // namespace

void DrawFrame(const Display& display) {
    gl::CurrentStats() = {};
    screenArea = display.Picture();
    if (screenArea.width <= 0 || screenArea.height <= 0)
        return;

    PictureSet drawn;
    RenderTexture* screenPicture = DrawScreenCameras(drawn);
    BatchPainter overlay = GatherOverlay();
    DrawPicturesIn(overlay, drawn);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Clear(GL_COLOR_BUFFER_BIT, Color::black);
    glViewport(screenArea.x, screenArea.y, screenArea.width, screenArea.height);
    if (screenPicture) {
        gl::SetBlend(BlendMode::Opaque);
        gl::DrawScreenPass(*screenPicture, FilterMode::Point, *Material::Create("Copy"));
    }
    overlay.PaintUpTo(overlay.EndStretch());
}

void SetQualityLevel(int level) {
    qualityLevel = std::clamp(level, 0, kQualityLevels - 1);
}

int QualityLevel() {
    return qualityLevel;
}

const FrameStats& Stats() {
    return gl::CurrentStats();
}

Bitmap ReadScreen() {
    Bitmap screen(screenArea.width, screenArea.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(screenArea.x, screenArea.y, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 screen.pixels.data());
    for (Pixel& pixel : screen.pixels)
        pixel.a = 255;
    return screen.RowsReversed(0, screen.height);
}

} // namespace engine::Graphics

namespace engine::gl {

const Quality& CurrentQuality() {
    return Graphics::kQualities[Graphics::QualityLevel()];
}

} // namespace engine::gl
