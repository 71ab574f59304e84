#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Camera;
class RenderTexture;

/// An effect costs nothing while it is switched off or its intensity is 0.
struct PostEffect {
    bool enabled = true;
    float intensity = 0;

    bool IsVisible() const { return enabled && intensity > 0; }
};

struct PostProcessProfile {
    /// Bright pixels glow; 1 is a clear halo.
    PostEffect bloom;
    /// Red and blue drift apart toward the edges; 1 is a few pixels.
    PostEffect chromaticAberration;
    /// The picture smears by this share of the camera's turn since the last frame.
    PostEffect motionBlur;
    /// The brightness, from 0 to 1, at which bloom sets in.
    float bloomThreshold = 0.7f;
};

/// Effects on the picture of the camera on the same object.
class PostProcessVolume : public Component {
public:
    /// Runs a camera's finished picture through the effects. For the renderer.
    void Apply(const Camera& camera, RenderTexture& picture);

    PostProcessProfile profile;

private:
    std::optional<Quat> lastRotation_;
};

} // namespace engine
