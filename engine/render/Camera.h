#pragma once

#include "engine/core/Color.h"
#include "engine/core/Tracked.h"

namespace engine {

struct CameraSettings {
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of the orthographic view, in world units.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 200;
    Color backgroundColor = kBlack;
    /// The part of the screen drawn to, as fractions.
    Rect viewport{Vec2(0), Vec2(1)};
    /// Cameras draw in rising order.
    int depth = 0;
    /// Dark lines where the solid surfaces of the view break off or fold: along silhouettes and edges.
    bool outlines = false;
};

/// Looks along its object's z axis. The z of a screen or viewport point is its distance along that axis.
class Camera : public Tracked<Camera>, public CameraSettings {
public:
    /// The first enabled camera tagged "MainCamera", else the first enabled one; null without any.
    static Camera* main();

    /// Takes the other's settings and its place.
    void CopyFrom(const Camera& other);

    Rect pixelRect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    Vec2 HalfViewSizeAt(float distance) const;
};

}  // namespace engine
