/*
 * Turns quads into transformed vertices, four for each, and groups neighbours of equal style and
 * depth test into runs.
 */
#include "engine/render/Batch.h"

namespace engine {

void Batch::Quad(const BatchStyle& style, const std::array<BatchVertex, 4>& corners) {
    bool solid = true;
    bool visible = false;
    for (const BatchVertex& corner : corners) {
        solid = solid && corner.color.a >= 1;
        visible = visible || corner.color.a > 0;
    }
    // A quad that is left out here does not part its neighbours, which can still share a run.
    if (!visible)
        return;

    // The first test also catches an empty list, before back() is called. With 12 vertices stored,
    // the new run's firstQuad is 3.
    if (runs_.size() == firstOpenRun_ || runs_.back().style != style || runs_.back().depthTest != depthTest_)
        runs_.push_back({style, depthTest_, true, static_cast<int>(vertices_.size() / 4), 0});
    runs_.back().solid = runs_.back().solid && solid;
    ++runs_.back().quadCount;
    for (const auto& [position, uv, color] : corners)
        vertices_.push_back(
            {Vec3(transform * Vec4(position, 1)), uv, Pixel::FromUnit(color.r, color.g, color.b, color.a)});
}

void Batch::Rectangle(const BatchStyle& style, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    Quad(style, {{{{min.x, min.y, 0}, uvMin, color},
                  {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color},
                  {{max.x, max.y, 0}, uvMax, color},
                  {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color}}});
}

} // namespace engine
