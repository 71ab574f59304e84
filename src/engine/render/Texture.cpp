#include "engine/render/Texture.h"

#include "engine/render/Gl.h"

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

Texture::Texture(Bitmap bitmap, FilterMode filter, WrapMode wrap)
    : filterMode(filter), wrapMode(wrap), width(bitmap.width), height(bitmap.height), opaque(AllOpaque(bitmap)),
      bitmap(std::move(bitmap)), changedRowsEnd(height) {}

Texture::Texture(int width, int height, FilterMode filter)
    : filterMode(filter), wrapMode(WrapMode::Clamp), width(width), height(height) {}

Texture::~Texture() {
    if (handle)
        glDeleteTextures(1, &handle);
}

const TexturePtr& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

void Texture::Update(int x, int y, const Bitmap& patch) {
    if (patch.pixels.empty())
        return;
    for (int row = 0; row < patch.height; ++row)
        std::copy_n(&patch.At(0, row), patch.width, &bitmap.At(x, y + row));
    opaque = opaque && AllOpaque(patch);
    changedRowsBegin = std::min(changedRowsBegin, y);
    changedRowsEnd = std::max(changedRowsEnd, y + patch.height);
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!handle)
        handle = NewTexture(width, height);
    glBindTexture(GL_TEXTURE_2D, handle);
    if (changedRowsBegin < changedRowsEnd)
        UploadChangedRows();
    if (filterMode == FilterMode::Trilinear && !hasMipMaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipMaps = true;
    }
    gl::SetSampling(unit, filterMode, wrapMode);
}

void Texture::UploadChangedRows() {
    const Bitmap rows = bitmap.RowsReversed(changedRowsBegin, changedRowsEnd);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - changedRowsEnd, width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
    changedRowsBegin = height;
    changedRowsEnd = 0;
    hasMipMaps = false;
}

RenderTexture::RenderTexture(int width, int height, FilterMode filter) : Texture(width, height, filter) {}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    if (!depth)
        return;
    for (Surface* released : {&surface, &spare}) {
        glDeleteFramebuffers(1, &released->framebuffer);
        glDeleteTextures(1, &released->color);
        *released = {};
    }
    glDeleteRenderbuffers(1, &depth);
    depth = 0;
    opaque = false;
}

// It may be first needed in the middle of drawing into something else, so it leaves the bound target as it was.
void RenderTexture::EnsureCreated(Surface& wanted) {
    if (wanted.framebuffer)
        return;
    if (!depth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    wanted.color = NewTexture(width, height);
    glGenFramebuffers(1, &wanted.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, wanted.framebuffer);
    AttachToBoundFramebuffer(wanted.color, depth);
    const GLfloat nothing[4] = {};
    glClearBufferfv(GL_COLOR, 0, nothing);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void RenderTexture::Filter(const Material& material, FilterMode sampling) {
    EnsureCreated(spare);
    glBindFramebuffer(GL_FRAMEBUFFER, spare.framebuffer);
    glViewport(0, 0, width, height);
    gl::SetBlend(BlendMode::Opaque);
    gl::DrawScreenPass(*this, sampling, material);
    std::swap(surface, spare);
}

void RenderTexture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    EnsureCreated(surface);
    glBindTexture(GL_TEXTURE_2D, surface.color);
    gl::SetSampling(unit, filterMode == FilterMode::Point ? FilterMode::Point : FilterMode::Bilinear, wrapMode);
}

void RenderTexture::BindAsTarget() {
    EnsureCreated(surface);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTexture::BindDepthWith(RenderTexture& other) {
    EnsureCreated(surface);
    other.BindAsTarget();
    AttachToBoundFramebuffer(other.surface.color, depth);
}

} // namespace engine
