/*
 * Keeps geometry in memory and sends it to the graphics device at the first draw, so meshes can be
 * built, merged and measured without a display. The bounds are taken once, in the constructor.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Gl.h"
#include "engine/system/Display.h"

#include <cstddef>

namespace engine {
namespace {

template <class T>
GLuint NewBuffer(GLenum target, const std::vector<T>& items) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
    return buffer;
}

} // namespace

// Cofactors keep normals upright under uneven scale and need no division. Scaling x by 2 turns the
// normal (1, 1, 0) into (1, 2, 0), tilted away from the stretched axis. The dot product is the
// determinant; when a mirroring matrix makes it negative, the sign is flipped back. The result is
// not of unit length.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

void Geometry::Append(const Geometry& other, const Mat4& matrix) {
    // Taken before anything is added, as the other geometry's indices count from its own first
    // vertex.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (MeshVertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, which would turn front faces into culled back faces. With 4
    // vertices already present, a mirrored triangle 0, 1, 2 becomes 4, 6, 5.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

Mesh::Mesh(std::vector<Geometry> parts) : parts_(std::move(parts)) {
    for (const Geometry& part : parts_)
        for (const MeshVertex& vertex : part.vertices)
            bounds_.Add(vertex.position);
}

Mesh::~Mesh() {
    // Without an open display there is no context to delete the buffers in.
    if (!Display::AnyIsOpen())
        return;
    for (const DeviceBuffers& part : buffers_) {
        glDeleteVertexArrays(1, &part.vertexArray);
        glDeleteBuffers(1, &part.vertices);
        glDeleteBuffers(1, &part.indices);
    }
}

// A unit square around the origin whose normal points to -z, toward a camera that looks along +z.
const MeshPtr& Mesh::Quad() {
    static const MeshPtr quad = [] {
        Geometry square{.vertices = {}, .indices = {0, 1, 2, 0, 2, 3}};
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            square.vertices.push_back({.position = Vec3(uv - 0.5f, 0), .normal = {0, 0, -1}, .uv = uv});
        return std::make_shared<Mesh>(std::vector{square});
    }();
    return quad;
}

Mesh::DeviceBuffers Mesh::Upload(const Geometry& geometry) {
    DeviceBuffers uploaded;
    glGenVertexArrays(1, &uploaded.vertexArray);
    // The vertex array must be bound first: it records the index buffer and the attributes, so
    // Draw has to bind nothing else.
    glBindVertexArray(uploaded.vertexArray);
    uploaded.vertices = NewBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    uploaded.indices = NewBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    gl::DescribeAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::DescribeAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::DescribeAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    gl::DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    return uploaded;
}

void Mesh::Draw(std::size_t part) const {
    // The first draw uploads every part, each at its own index. The part asked for must exist.
    while (buffers_.size() < parts_.size())
        buffers_.push_back(Upload(parts_[buffers_.size()]));
    const std::size_t indexCount = parts_[part].indices.size();
    glBindVertexArray(buffers_[part].vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    gl::CountDraw(indexCount / 3);
}

} // namespace engine
