#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

/// Positions on a canvas, counted from its centre.
namespace game::CanvasPositioningExtensions {

inline Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPoint) {
    return {canvas.ViewportToCanvas(viewportPoint), 0};
}

/// Through the main camera unless one is given.
inline Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPoint, const Camera* camera = nullptr) {
    if (!camera) camera = Camera::main();
    return camera ? ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPoint)) : Vec3(0);
}

inline Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPoint) {
    return {canvas.ScreenToCanvas(screenPoint), 0};
}

}  // namespace game::CanvasPositioningExtensions
