/*
 * Measures an object and its descendants as a box, in the world or on a camera's screen. Both
 * measurements start from an inverted box, walk the tree while growing it by each point found, and
 * fall back to the object's own position when no point was added.
 */
#include "engine/render/WorldBounds.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// Every built-in shape fills the unit cube.
constexpr Bounds kShapeBounds{Vec3(-0.5f), Vec3(0.5f)};

// Min lies above max on each axis, so the first point grown in sets both, and min.x > max.x still
// tells that there was none.
Bounds Empty() {
    return {Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
}

void Grow(Bounds& bounds, Vec3 point) {
    bounds.min = glm::min(bounds.min, point);
    bounds.max = glm::max(bounds.max, point);
}

void AddOnScreen(const Transform& node, const Mat4& viewToScreen, Bounds& bounds, const Camera& camera) {
    if (const auto* renderer = node.gameObject()->GetComponent<MeshRenderer>()) {
        const Mat4 toClip = viewToScreen * node.worldMatrix();
        const auto add = [&](Vec3 local) {
            const Vec4 clip = toClip * Vec4(local, 1);
            // Dividing by a negative w would mirror a point behind the camera onto the screen, and
            // zero cannot divide.
            if (clip.w <= 0) return;
            // A clip x of 1 at w 2 gives 0.5, which lands 0.75 of the way across the pixel rect.
            const Rect pixels = camera.pixelRect();
            // In front of a perspective camera, w is the distance along its line of sight.
            Grow(bounds, {pixels.min + (Vec2(clip) / clip.w + 1.0f) / 2.0f * pixels.size, clip.w});
        };
        if (renderer->sharedMesh) {
            for (const MeshVertex& vertex : renderer->sharedMesh->vertices) add(vertex.position);
        } else {
            for (const Vec3 corner : CornersOf(kShapeBounds)) add(corner);
        }
    }
    for (const Transform* child : node.children()) AddOnScreen(*child, viewToScreen, bounds, camera);
}

void Add(const Transform& node, Bounds& bounds) {
    if (const auto* renderer = node.gameObject()->GetComponent<MeshRenderer>()) {
        // The corners of the mesh's box stand in for its vertices, so a turned mesh may get a
        // larger box than it fills.
        const Bounds own = renderer->sharedMesh ? renderer->sharedMesh->bounds() : kShapeBounds;
        for (const Vec3 corner : CornersOf(own)) {
            Grow(bounds, node.TransformPoint(corner));
        }
    }
    for (const Transform* child : node.children()) Add(*child, bounds);
}

}  // namespace

std::array<Vec3, 8> CornersOf(const Bounds& bounds) {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the index choose between min and max: corner 5 is max x, min y, max z.
        corners[corner] = {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                           corner & 4 ? bounds.max.z : bounds.min.z};
    }
    return corners;
}

Bounds WorldBounds(const Transform& object) {
    Bounds bounds = Empty();
    Add(object, bounds);
    return bounds.min.x <= bounds.max.x ? bounds : Bounds{object.position(), object.position()};
}

Bounds ScreenBounds(const Transform& object, const Camera& camera) {
    Bounds bounds = Empty();
    AddOnScreen(object, camera.projectionMatrix() * camera.viewMatrix(), bounds, camera);
    // This also fails when every point lay behind the camera.
    if (bounds.min.x <= bounds.max.x) return bounds;
    const Vec3 point = camera.WorldToScreenPoint(object.position());
    return {point, point};
}

}  // namespace engine
