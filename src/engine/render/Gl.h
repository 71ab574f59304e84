#pragma once

// For the renderer's own source files only.

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

#include <GLES3/gl3.h>

namespace engine::gl {

/// Chooses how a texture unit filters and wraps.
void SetSampling(int unit, FilterMode filter, WrapMode wrap);
void SetBlend(BlendMode mode);
/// Blends colours that are already multiplied by their alpha.
void SetPremultipliedBlend();
void SetCulling(bool backFaces);
void SetDepth(bool test, bool write);
/// Fills the bound target, within the scissor if that is on.
void Clear(GLbitfield buffers, Color color = {0, 0, 0, 0});

/// Says where an attribute lies in the vertices of the bound buffer; bytes count from 0 to 1.
void DescribeAttribute(GLuint index, GLint size, GLenum type, GLsizei stride, std::size_t offset);

/// Covers the bound target with a full-screen material that reads `source` as "_MainTex".
void DrawScreenPass(Texture& source, FilterMode filter, const Material& material);

/// A texture to work in, kept for its purpose until that asks for another size.
RenderTexture& Scratch(std::string_view purpose, int width, int height);

/// What the quality level in force lets the picture spend.
struct Quality {
    bool bloom;
    bool motionBlur;
    /// Each surface takes the strongest lights that reach it, up to this many.
    std::size_t mostLights;
};
const Quality& CurrentQuality();

/// Adds a draw call to the frame's figures.
void CountDraw(std::size_t triangles);
FrameStats& CurrentStats();

} // namespace engine::gl
