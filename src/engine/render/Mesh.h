#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
};

/// Triangles, counter-clockwise when seen from the front.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds the triangles of another, moved by a matrix.
    void Append(const Geometry& other, const Mat4& matrix = Mat4(1));
};

/// Turns normals as a matrix turns surfaces, but not to unit length. It holds for a flattening scale too.
glm::mat3 NormalMatrix(const Mat4& matrix);

/// A shape that never changes, in parts that each take one material.
class Mesh {
public:
    explicit Mesh(std::vector<Geometry> parts);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// A square of side 1 in the x-y plane, read by someone looking along +z.
    static const MeshPtr& Quad();

    const std::vector<Geometry>& Parts() const { return parts_; }
    const Bounds& LocalBounds() const { return bounds_; }

    /// Draws one part with the shader in use. For the renderer.
    void Draw(std::size_t part) const;

private:
    struct DeviceBuffers {
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
    };
    static DeviceBuffers Upload(const Geometry& geometry);

    std::vector<Geometry> parts_;
    Bounds bounds_;
    mutable std::vector<DeviceBuffers> buffers_;
};

} // namespace engine
