#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace engine {

/// Draws the parts of meshes as one camera sees them, under the lights and fog of the moment.
class SurfacePainter {
public:
    explicit SurfacePainter(const DrawView& view);

    /// Draws with the blending and depth settings that suit the material.
    void Paint(const MeshRenderer& renderer, std::size_t part, const Material& material) const;
    /// Marks every visible pixel of a mesh that has been painted, with alpha 1.
    void PaintSilhouette(const MeshRenderer& renderer) const;

    /// Fog at a distance d in front of the camera is d * x + y, kept between 0 and 1.
    Vec2 FogRamp() const { return fogRamp_; }

private:
    /// In the form the shader takes them, padded with dark ones to a count that it is compiled for.
    struct LightSet {
        std::vector<Vec4> places;
        std::vector<Vec4> colors;
        /// Those that are not padding.
        std::size_t count = 0;
    };

    LightSet ChooseLights(const MeshRenderer& renderer) const;
    void Submit(const MeshRenderer& renderer, std::size_t part, const Material& material, Vec2 fog) const;

    DrawView view_;
    Color ambientLight_;
    Vec2 fogRamp_{0};
};

} // namespace engine
