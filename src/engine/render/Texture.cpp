/*
 * Holds pictures in main memory and mirrors them to OpenGL textures on demand. Update edits just
 * the bitmap and widens one range of changed rows; the next Bind creates the texture if it has
 * none, uploads that range and refreshes the mip maps. A render texture keeps no bitmap: it makes
 * its colour surface, and a second one for filtering, at first use, and both share one depth
 * buffer.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/system/Display.h"

#include <algorithm>

namespace engine {
namespace {

bool AllOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

GLuint NewTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

void AttachToBoundFramebuffer(GLuint color, GLuint depth) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

} // namespace

// Members are initialised in the order of their declaration, so size and opacity are read before
// the bitmap is moved from. The changed range starts as all rows, which makes the first Bind
// upload the whole picture.
Texture::Texture(Bitmap bitmap, FilterMode filter, WrapMode wrap)
    : filterMode(filter), wrapMode(wrap), width_(bitmap.width), height_(bitmap.height), opaque_(AllOpaque(bitmap)),
      bitmap_(std::move(bitmap)), changedRowsEnd_(height_) {}

Texture::Texture(int width, int height, FilterMode filter)
    : filterMode(filter), wrapMode(WrapMode::Clamp), width_(width), height_(height) {}

// With no display open there is no context to delete from, so the handle is simply dropped.
Texture::~Texture() {
    if (handle_ && Display::AnyIsOpen())
        glDeleteTextures(1, &handle_);
}

const TexturePtr& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

// The patch must lie wholly inside the picture. Opacity can only be lost here, because an opaque
// patch tells nothing about the pixels around it.
void Texture::Update(int x, int y, const Bitmap& patch) {
    if (patch.pixels.empty())
        return;
    for (int row = 0; row < patch.height; ++row)
        std::copy_n(&patch.At(0, row), patch.width, &bitmap_.At(x, y + row));
    opaque_ = opaque_ && AllOpaque(patch);
    // One range covers all pending patches: rows 2 to 4 and then 9 to 11 give begin 2 and end 12,
    // so the rows between are uploaded too.
    changedRowsBegin_ = std::min(changedRowsBegin_, y);
    changedRowsEnd_ = std::max(changedRowsEnd_, y + patch.height);
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!handle_)
        handle_ = NewTexture(width_, height_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (changedRowsBegin_ < changedRowsEnd_)
        UploadChangedRows();
    // This must follow the upload, since the smaller levels are computed from the full-size one.
    if (filterMode == FilterMode::Trilinear && !hasMipMaps_) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipMaps_ = true;
    }
    gl::SetSampling(unit, filterMode, wrapMode);
}

void Texture::UploadChangedRows() {
    // OpenGL counts rows from the bottom, so the block is flipped and its offset measured from the
    // other end. With height 16 and changed rows 2 up to 12, ten rows go to offset 4, where row 11
    // comes first.
    const Bitmap rows = bitmap_.RowsReversed(changedRowsBegin_, changedRowsEnd_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height_ - changedRowsEnd_, width_, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
    // An empty range is stored inside out, so that min and max in the next Update yield exactly
    // that patch's rows.
    changedRowsBegin_ = height_;
    changedRowsEnd_ = 0;
    hasMipMaps_ = false;
}

RenderTexture::RenderTexture(int width, int height, FilterMode filter) : Texture(width, height, filter) {}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    // The depth buffer is made before either surface, so a zero here means that nothing is
    // allocated.
    if (!depth_ || !Display::AnyIsOpen())
        return;
    for (Surface* released : {&surface_, &spare_}) {
        glDeleteFramebuffers(1, &released->framebuffer);
        glDeleteTextures(1, &released->color);
        *released = {};
    }
    glDeleteRenderbuffers(1, &depth_);
    depth_ = 0;
    // A recreated surface starts out transparent, so an earlier promise of opacity no longer
    // holds.
    opaque_ = false;
}

// It may be first needed in the middle of drawing into something else, so it leaves the bound target as it was.
void RenderTexture::EnsureCreated(Surface& wanted) {
    if (wanted.framebuffer)
        return;
    if (!depth_) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    wanted.color = NewTexture(width_, height_);
    glGenFramebuffers(1, &wanted.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, wanted.framebuffer);
    AttachToBoundFramebuffer(wanted.color, depth_);
    // New texture storage has undefined contents, so it is cleared to transparent black in case it
    // is shown before anything is drawn into it.
    const GLfloat nothing[4] = {};
    glClearBufferfv(GL_COLOR, 0, nothing);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// A texture must not be read while it is being drawn into, hence the second surface. The swap
// makes the result the current picture, and the depth buffer stays valid because both surfaces
// attach the same one.
void RenderTexture::Filter(const Material& material, FilterMode sampling) {
    EnsureCreated(spare_);
    glBindFramebuffer(GL_FRAMEBUFFER, spare_.framebuffer);
    glViewport(0, 0, width_, height_);
    gl::SetBlend(BlendMode::Opaque);
    gl::DrawScreenPass(*this, sampling, material);
    std::swap(surface_, spare_);
}

void RenderTexture::Bind(int unit) {
    // The unit is selected first because creating the surface binds its new texture to whichever
    // unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    EnsureCreated(surface_);
    glBindTexture(GL_TEXTURE_2D, surface_.color);
    // No mip maps are made for render textures, so Trilinear falls back to Bilinear.
    gl::SetSampling(unit, filterMode == FilterMode::Point ? FilterMode::Point : FilterMode::Bilinear, wrapMode);
}

void RenderTexture::BindAsTarget() {
    EnsureCreated(surface_);
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
    glViewport(0, 0, width_, height_);
}

void RenderTexture::BindDepthWith(RenderTexture& other) {
    EnsureCreated(surface_);
    // This creates the other surface if necessary and binds its framebuffer, which the attachment
    // call below then acts on.
    other.BindAsTarget();
    AttachToBoundFramebuffer(other.surface_.color, depth_);
}

} // namespace engine
