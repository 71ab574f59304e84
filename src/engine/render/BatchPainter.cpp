#include "engine/render/BatchPainter.h"

#include "engine/render/Gl.h"
#include "engine/render/Shader.h"

#include <cstddef>

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;

/// The buffers that all batches are drawn from.
class QuadBuffers {
public:
    static QuadBuffers& Shared() {
        static QuadBuffers buffers;
        return buffers;
    }

    void Bind() const {
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    }

    void EnsureIndicesFor(std::size_t quads) {
        if (quads <= capacity)
            return;
        capacity = quads * 2;
        std::vector<GLuint> data;
        for (GLuint quad = 0; quad < capacity; ++quad)
            for (const GLuint corner : {0, 1, 2, 0, 2, 3})
                data.push_back(quad * 4 + corner);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GLuint)), data.data(),
                     GL_STATIC_DRAW);
    }

private:
    QuadBuffers() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertices);
        glGenBuffers(1, &indices);
    }

    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    std::size_t capacity = 0;
};

std::string_view DefinesFor(const BatchStyle& style, bool evenTexels) {
    if (!style.texture)
        return {};
    if (evenTexels)
        return "#define EVEN_TEXELS\n";
    return style.palette ? "#define PALETTE\n" : "#define TEXTURED\n";
}

} // namespace

void BatchPainter::Add(Drawable& drawable, bool depthTest) {
    batch.transform = Mat4(1);
    batch.depthTest = depthTest;
    drawable.Draw(view, batch);
}

std::size_t BatchPainter::EndStretch() {
    batch.firstOpenRun = batch.runs.size();
    return batch.firstOpenRun;
}

void BatchPainter::ListTextures(std::vector<Texture*>& textures) const {
    for (const Batch::Run& run : batch.runs)
        textures.push_back(run.style.texture);
}

void BatchPainter::PaintUpTo(std::size_t end, Vec2 fogRamp) {
    if (painted >= end)
        return;
    QuadBuffers::Shared().Bind();
    if (painted == 0)
        Upload();
    gl::SetCulling(false);
    for (; painted < end; ++painted)
        Paint(batch.runs[painted], fogRamp);
}

void BatchPainter::Upload() const {
    using Vertex = Batch::Vertex;
    QuadBuffers::Shared().EnsureIndicesFor(batch.vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    gl::DescribeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

bool BatchPainter::HasUnevenTexels(const Batch::Run& run) const {
    if (view.camera || run.style.texture->filterMode != FilterMode::Point)
        return false;
    const Batch::Vertex* corners = &batch.vertices[4 * static_cast<std::size_t>(run.firstQuad)];
    const Vec2 size(run.style.texture->Width(), run.style.texture->Height());
    const float zoom =
        glm::distance(corners[0].position, corners[2].position) / glm::length((corners[2].uv - corners[0].uv) * size);
    return std::abs(zoom - std::round(zoom)) > 0.001f;
}

void BatchPainter::Paint(const Batch::Run& run, Vec2 fogRamp) const {
    const BatchStyle& style = run.style;
    const bool premultiplied = !style.additive && dynamic_cast<RenderTexture*>(style.texture);
    const bool covers =
        run.solid && fogRamp == Vec2(0) && !style.palette && (!style.texture || style.texture->IsOpaque());

    const bool evenTexels = premultiplied && HasUnevenTexels(run);

    Shader& shader = Shader::Use("Batch", "Batch", DefinesFor(style, evenTexels));
    shader.Set("viewProjection", view.viewProjection);
    shader.Set("fogRamp", fogRamp);
    shader.Set("premultiplied", premultiplied ? 1.0f : 0.0f);
    if (style.texture) {
        const int unit = shader.Set("picture", *style.texture);
        if (evenTexels)
            gl::SetSampling(unit, FilterMode::Bilinear, WrapMode::Clamp);
    }
    if (style.palette) {
        shader.Set("palette", *style.palette);
        shader.Set("paletteIndex", static_cast<float>(style.paletteIndex));
    }

    if (style.additive)
        gl::SetBlend(BlendMode::Additive);
    else if (covers)
        gl::SetBlend(BlendMode::Opaque);
    else if (premultiplied)
        gl::SetPremultipliedBlend();
    else
        gl::SetBlend(BlendMode::Alpha);
    gl::SetDepth(run.depthTest, false);

    const std::size_t offset = sizeof(GLuint) * kIndicesPerQuad * run.firstQuad;
    glDrawElements(GL_TRIANGLES, run.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    gl::CountDraw(2 * static_cast<std::size_t>(run.quadCount));
}

} // namespace engine
