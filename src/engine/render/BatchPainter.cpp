/*
 * Collects quads from drawables and paints them with one draw call for each run. Add fills the
 * batch, EndStretch marks how far a stretch goes, and PaintUpTo carries on from where it last
 * stopped. The first painting call uploads the vertices of the whole batch, so adding must be over
 * by then. The buffers are shared by all painters, so one must finish its stretches before another
 * uploads.
 */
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
    // Built at first use, because the constructor needs a current GL context.
    static QuadBuffers& Shared() {
        static QuadBuffers buffers;
        return buffers;
    }

    // Must come before EnsureIndicesFor and Upload, since glBufferData fills whichever buffer is
    // bound.
    void Bind() const {
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    }

    void EnsureIndicesFor(std::size_t quads) {
        if (quads <= capacity_)
            return;
        // Twice the need is reserved, so that a batch growing a little each frame does not rebuild
        // the indices each time. Quad 2 owns vertices 8 to 11 and gets the indices 8, 9, 10, 8,
        // 10, 11.
        capacity_ = quads * 2;
        std::vector<GLuint> data;
        for (GLuint quad = 0; quad < capacity_; ++quad)
            for (const GLuint corner : {0, 1, 2, 0, 2, 3})
                data.push_back(quad * 4 + corner);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GLuint)), data.data(),
                     GL_STATIC_DRAW);
    }

private:
    QuadBuffers() {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertices_);
        glGenBuffers(1, &indices_);
    }

    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    std::size_t capacity_ = 0;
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
    batch_.transform = Mat4(1);
    batch_.depthTest_ = depthTest;
    drawable.Draw(view_, batch_);
}

std::size_t BatchPainter::EndStretch() {
    // Without this, a later quad of the same style would join the last run and be painted too
    // early, before the mesh that belongs between them.
    batch_.firstOpenRun_ = batch_.runs_.size();
    return batch_.firstOpenRun_;
}

void BatchPainter::ListTextures(std::vector<Texture*>& textures) const {
    // The list may hold nulls, for plain colour, and repeats. Palettes are not in it.
    for (const Batch::Run& run : batch_.runs_)
        textures.push_back(run.style.texture);
}

void BatchPainter::PaintUpTo(std::size_t end, Vec2 fogRamp) {
    // An empty batch also leaves here, before anything is bound or uploaded.
    if (painted_ >= end)
        return;
    QuadBuffers::Shared().Bind();
    // Zero means that nothing is uploaded yet. As end is above zero here, the loop below moves
    // painted_ on, and this happens once.
    if (painted_ == 0) {
        Upload();
        painted_ = FirstSeenRun(end);
    }
    // Corners may go round a quad in either direction, so culling would drop some quads.
    gl::SetCulling(false);
    for (; painted_ < end; ++painted_)
        Paint(batch_.runs_[painted_], fogRamp);
}

void BatchPainter::Upload() const {
    using Vertex = Batch::Vertex;
    QuadBuffers::Shared().EnsureIndicesFor(batch_.vertices_.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.vertices_.size() * sizeof(Vertex)),
                 batch_.vertices_.data(), GL_STREAM_DRAW);
    gl::DescribeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// The run must have a texture. Only its first quad is measured, and only in the overlay, where
// positions are in pixels.
bool BatchPainter::HasUnevenTexels(const Batch::Run& run) const {
    if (view_.camera || run.style.texture->filterMode != FilterMode::Point)
        return false;
    const Batch::Vertex* corners = &batch_.vertices_[4 * static_cast<std::size_t>(run.firstQuad)];
    const Vec2 size(run.style.texture->Width(), run.style.texture->Height());
    // Compares the quad's diagonal with that of the texels it shows. A 320 by 180 picture shown
    // whole at 640 by 360 gives 2, which is even; at 480 by 270 it gives 1.5, which is not.
    const float zoom =
        glm::distance(corners[0].position, corners[2].position) / glm::length((corners[2].uv - corners[0].uv) * size);
    return std::abs(zoom - std::round(zoom)) > 0.001f;
}

bool BatchPainter::Covers(const Batch::Run& run, Vec2 fogRamp) const {
    const BatchStyle& style = run.style;
    return !style.additive && run.solid && fogRamp == Vec2(0) && !style.palette &&
           (!style.texture || style.texture->IsOpaque());
}

bool BatchPainter::FillsTheOverlay(const Batch::Run& run) const {
    for (int quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
        const Batch::Vertex* corners = &batch_.vertices_[4 * static_cast<std::size_t>(quad)];
        Vec2 min(corners[0].position), max(corners[0].position);
        for (int corner = 1; corner < 4; ++corner) {
            min = glm::min(min, Vec2(corners[corner].position));
            max = glm::max(max, Vec2(corners[corner].position));
        }
        // Each corner must sit in a corner of the bounding box. A quad turned by 45 degrees fails,
        // as its bounding box is larger than what it paints.
        const auto onEdge = [&](const Batch::Vertex& corner) {
            const Vec2 at(corner.position);
            return (at.x == min.x || at.x == max.x) && (at.y == min.y || at.y == max.y);
        };
        if (std::all_of(corners, corners + 4, onEdge) && glm::all(glm::lessThanEqual(min, Vec2(0))) &&
            glm::all(glm::greaterThanEqual(max, view_.pixelSize)))
            return true;
    }
    return false;
}

// Only the overlay is painted in plain order, without depth, so that what lies under a full cover cannot show.
std::size_t BatchPainter::FirstSeenRun(std::size_t end) const {
    if (view_.camera)
        return 0;
    // Going backwards finds the latest cover, which hides the most: if run 4 of 6 fills the
    // overlay, painting starts at 4. The decrement inside the condition lets the unsigned index
    // reach 0 without wrapping.
    for (std::size_t run = end; run-- > 0;)
        if (Covers(batch_.runs_[run], Vec2(0)) && FillsTheOverlay(batch_.runs_[run]))
            return run;
    return 0;
}

void BatchPainter::Paint(const Batch::Run& run, Vec2 fogRamp) const {
    const BatchStyle& style = run.style;
    // The cast gives null for a null texture too, so plain colour is not premultiplied, and
    // HasUnevenTexels below is called only with a texture.
    const bool premultiplied = !style.additive && dynamic_cast<RenderTexture*>(style.texture);
    const bool covers = Covers(run, fogRamp);

    const bool evenTexels = premultiplied && HasUnevenTexels(run);

    Shader& shader = Shader::Use("Batch", "Batch", DefinesFor(style, evenTexels));
    shader.Set("viewProjection", view_.viewProjection);
    shader.Set("fogRamp", fogRamp);
    shader.Set("premultiplied", premultiplied ? 1.0f : 0.0f);
    if (style.texture) {
        const int unit = shader.Set("picture", *style.texture);
        // Has to follow Set, which returns the unit to change.
        if (evenTexels)
            gl::SetSampling(unit, FilterMode::Bilinear, WrapMode::Clamp);
    }
    if (style.palette) {
        shader.Set("palette", *style.palette);
        shader.Set("paletteIndex", static_cast<float>(style.paletteIndex));
    }

    // The order matters: a render texture that covers what is under it is both covering and
    // premultiplied, and takes the cheaper opaque way.
    if (style.additive)
        gl::SetBlend(BlendMode::Additive);
    else if (covers)
        gl::SetBlend(BlendMode::Opaque);
    else if (premultiplied)
        gl::SetPremultipliedBlend();
    else
        gl::SetBlend(BlendMode::Alpha);
    gl::SetDepth(run.depthTest, false);

    // With an index buffer bound, GL reads the last argument as an offset in bytes: a run that
    // starts at quad 10 begins at 4 * 6 * 10 = 240.
    const std::size_t offset = sizeof(GLuint) * kIndicesPerQuad * run.firstQuad;
    glDrawElements(GL_TRIANGLES, run.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    gl::CountDraw(2 * static_cast<std::size_t>(run.quadCount));
}

} // namespace engine
