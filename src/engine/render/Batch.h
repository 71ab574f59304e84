#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <vector>

namespace engine {

struct BatchVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

/// How quads are drawn. Quads that follow each other in the same style cost one draw call.
struct BatchStyle {
    /// Multiplied with the vertex colours; null is plain colour. Its owner keeps it alive until the frame is drawn.
    Texture* texture = nullptr;
    /// Adds light instead of covering.
    bool additive = false;
    /// Palette swap: a texel's red byte picks the row, from the top, in column `paletteIndex` of this texture.
    Texture* palette = nullptr;
    int paletteIndex = 0;

    bool operator==(const BatchStyle&) const = default;
};

/// Collects unlit, blended, two-sided quads, to be painted in the order given.
class Batch {
public:
    /// Adds a quad whose corners go round it in either direction.
    void Quad(const BatchStyle& style, const std::array<BatchVertex, 4>& corners);
    /// Adds the rectangle from `min` to `max` in the plane z = 0.
    void Rectangle(const BatchStyle& style, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);

    /// Applied to the positions of the quads added from now on; each drawable starts with the identity.
    Mat4 transform{1};

private:
    friend class BatchPainter;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };
    struct Run {
        BatchStyle style;
        bool depthTest;
        /// No corner lets anything shine through.
        bool solid;
        int firstQuad;
        int quadCount;
    };

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    /// Runs before this one are closed, because a mesh is drawn after them.
    std::size_t firstOpenRun_ = 0;
    bool depthTest_ = false;
};

} // namespace engine
