/*
 * Converts between world, viewport and screen space for a perspective or orthographic camera. The
 * conversions rest on the half size of the view at a distance, which the projection matrix uses as
 * well, so that picking and drawing agree.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : All()) {
        if (camera->gameObject()->tag == "MainCamera") return camera;
    }
    return All().empty() ? nullptr : All().front();
}

void Camera::CopyFrom(const Camera& other) {
    // Assigns the settings part alone and leaves the component's own state as it was.
    static_cast<CameraSettings&>(*this) = other;
    transform()->SetPosition(other.transform()->position());
    transform()->SetRotation(other.transform()->rotation());
}

Rect Camera::pixelRect() const {
    return {viewport.min * Screen::size(), viewport.size * Screen::size()};
}

Mat4 Camera::viewMatrix() const {
    // The translation acts first, then the inverse rotation. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(transform()->rotation())), -transform()->position());
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = HalfViewSizeAt(nearClipPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vec2 Camera::HalfViewSizeAt(float distance) const {
    // A 60 degree view at distance 10 has a half height of 10 * tan(30°), about 5.77; on 1080 by
    // 1920 pixels its half width is about 3.25.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    const Vec2 pixels = pixelRect().size;
    return {height * pixels.x / pixels.y, height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = viewMatrix() * Vec4(world, 1);
    const Vec2 half = HalfViewSizeAt(seen.z);
    // At the camera's own depth a perspective view has no size, so the centre is returned instead
    // of dividing by zero. Behind the camera z is negative and x and y come out mirrored, so check
    // z first.
    return {half.y == 0 ? Vec2(0.5f) : 0.5f + 0.5f * Vec2(seen) / half, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    return {pixelRect().min + Vec2(point) * pixelRect().size, point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Runs from -1 to 1 across the camera's pixels, with 0 at the centre.
    const Vec2 fromCenter = 2.0f * (Vec2(screen) - pixelRect().center()) / pixelRect().size;
    return transform()->position() +
           transform()->rotation() * Vec3(fromCenter * HalfViewSizeAt(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    // Two depths under one pixel give the direction, which works for both projections: parallel
    // rays when orthographic, spreading ones in perspective.
    return {origin, glm::normalize(ScreenToWorldPoint({screen, farClipPlane}) - origin)};
}

}  // namespace engine
