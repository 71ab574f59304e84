/*
 * Builds a camera's matrices and converts points between world, viewport and screen. The camera
 * looks along its local +z, and the viewport runs from 0 to 1 with its middle at 0.5. ViewSizeAt
 * is the common base: the conversions scale by the extent it gives at a point's depth, which
 * travels along as z.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Transform.h"
#include "engine/system/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    // Keeps a target without height from causing a division by zero.
    const Vec2 size = glm::max(PixelSize(), Vec2(1));
    return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // The field of view is vertical: 60 degrees at distance 10 show a height of about 11.5.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return Vec2(Aspect(), 1) * (2 * halfHeight);
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate inverts a unit rotation. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform->Rotation())), -transform->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClipPlane, farClipPlane);
    const Vec2 half = ViewSizeAt(0) * 0.5f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = glm::conjugate(transform->Rotation()) * (point - transform->Position());
    const Vec2 size = ViewSizeAt(local.z);
    // In perspective the extent is zero at the camera itself, hence the middle. Behind the camera
    // it is negative, which mirrors the point, so callers should look at z.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(local) / size + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return transform->Position() + transform->Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 direction = orthographic ? kForward : glm::normalize(Vec3((point - 0.5f) * ViewSizeAt(1), 1));
    // Distances along the ray count from the near plane, not from the camera.
    return {ViewportToWorldPoint({point, nearClipPlane}), transform->Rotation() * direction};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Screen::Size());
}

void Camera::OnEnable() {
    Registry<Camera>::Add(this);
}

void Camera::OnDisable() {
    Registry<Camera>::Remove(this);
}

} // namespace engine
