#pragma once

#include "engine/render/BatchPainter.h"
#include "engine/render/SurfacePainter.h"

#include <vector>

namespace engine {

class Outline;

/// What one camera sees in this frame. It is gathered first and drawn later, once the pictures in it are ready.
class CameraPass {
public:
    explicit CameraPass(const Camera& camera);

    void ListTextures(std::vector<Texture*>& textures) const;
    /// Draws over what the target holds, and applies the camera's effects.
    void Draw(RenderTexture& target);

private:
    struct Surface {
        const MeshRenderer* renderer;
        std::size_t part;
        const Material* material;
        float distance;
        /// For a blended surface, the end of the stretch of quads that lies behind it.
        std::size_t quadsBehind = 0;
    };

    bool Sees(const MeshRenderer& renderer) const;
    float DistanceTo(Vec3 point) const;
    void GatherSurfaces();
    void GatherQuads();
    void DrawOutline(const Outline& outline, RenderTexture& target) const;

    const Camera& camera_;
    DrawView view_;
    Mat4 viewMatrix_;
    SurfacePainter surfaces_;
    BatchPainter quads_;
    std::vector<Surface> opaque_;
    std::vector<Surface> blended_;
};

} // namespace engine
