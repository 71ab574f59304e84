/*
 * Wraps the OpenGL state that the renderer changes, and keeps the samplers, scratch textures and
 * frame figures that outlast a single draw. State set here stays until the next call, so each
 * painter sets what it depends on; DrawScreenPass sets depth, culling and sampling but leaves
 * blending and the target to its caller.
 */
#include "engine/render/Gl.h"

#include "engine/render/Shader.h"

namespace engine::gl {
namespace {

GLuint NewSampler(FilterMode filter, WrapMode wrap) {
    const GLint magnify = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    // Magnifying has no mipmaps to use, so Trilinear falls back to plain linear here.
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnify);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edge);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edge);
    return sampler;
}

void SetCapability(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

void SetSampling(int unit, FilterMode filter, WrapMode wrap) {
    static std::map<std::pair<FilterMode, WrapMode>, GLuint> samplers;
    // A new map entry starts at 0, which is never a sampler's name, so 0 means not made yet.
    GLuint& sampler = samplers[{filter, wrap}];
    if (!sampler)
        sampler = NewSampler(filter, wrap);
    glBindSampler(unit, sampler);
}

// Alpha accumulates as coverage, so that a camera's picture can be laid over another.
void SetBlend(BlendMode mode) {
    SetCapability(GL_BLEND, mode != BlendMode::Opaque);
    // Half coverage over half coverage gives 0.5 + 0.5 * 0.5 = 0.75. Additive light leaves the
    // target's alpha alone, as it covers nothing.
    if (mode == BlendMode::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void SetPremultipliedBlend() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetCulling(bool backFaces) {
    SetCapability(GL_CULL_FACE, backFaces);
}

// With the test off, OpenGL writes no depth either, whatever the mask says.
void SetDepth(bool test, bool write) {
    SetCapability(GL_DEPTH_TEST, test);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(write);
}

void Clear(GLbitfield buffers, Color color) {
    // glClear obeys the depth mask, so one left off by an earlier draw would keep the old depth.
    glDepthMask(GL_TRUE);
    // Targets hold colours multiplied by alpha, as blending leaves them.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<const void*>(offset));
}

void DrawScreenPass(Texture& source, FilterMode filter, const Material& material) {
    Shader& shader = Shader::Use("Screen", material.shader);
    shader.Apply(material);
    const int unit = shader.Set("_MainTex", source);
    SetSampling(unit, filter, WrapMode::Clamp);
    shader.Set("texelSize", 1.0f / Vec2(source.Width(), source.Height()));

    SetDepth(false, false);
    SetCulling(false);
    // One triangle covers the target without a vertex buffer, so the vertex shader has to place
    // its three corners by itself.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

RenderTexture& Scratch(std::string_view purpose, int width, int height) {
    static std::map<std::string, std::optional<RenderTexture>> textures;
    // Callers with the same purpose share one texture, and asking for another size discards its
    // contents.
    auto& texture = textures[std::string(purpose)];
    if (!texture || texture->Width() != width || texture->Height() != height)
        texture.emplace(width, height);
    return *texture;
}

void CountDraw(std::size_t triangles) {
    CurrentStats().triangles += static_cast<int>(triangles);
    ++CurrentStats().drawCalls;
}

FrameStats& CurrentStats() {
    static FrameStats stats;
    return stats;
}

} // namespace engine::gl
