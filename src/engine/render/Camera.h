#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace engine {

/// Looks along its object's +z. Viewport points run from (0, 0) at the bottom left of its picture to (1, 1), screen
/// points are the screen's pixels from the bottom left, and the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    enum class Clear { Color, Depth };

    /// The size of its picture in pixels: its target texture's, or the screen's.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// The width and height of what it sees at a distance.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The ray through a point of the picture, starting at the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    /// One bit for each layer it draws.
    int cullingMask = ~0;
    /// Cameras with the same target draw in the order of rising depth.
    float depth = 0;
    /// Clearing depth alone keeps what the cameras before it drew.
    Clear clear = Clear::Color;
    Color backgroundColor{0, 0, 0, 1};
    /// Null is the screen.
    RenderTexturePtr targetTexture;
    /// Set for a camera that shows things outside the world: it replaces the world's ambient light, and there is no
    /// fog.
    std::optional<Color> ownAmbientLight;
    /// Called with the finished picture, which it may run through RenderTexture::Filter.
    std::function<void(RenderTexture& picture)> onRenderImage;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
