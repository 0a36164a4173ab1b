#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

/// The eight corners of a box.
std::array<Vec3, 8> CornersOf(const Bounds& bounds);

/// What the meshes of the object and its descendants, shown or not, cover in the world; the object's
/// position alone when there are none.
Bounds WorldBounds(const Transform& object);
/// The screen points, in pixels, that the meshes of the object and its descendants reach, vertex by vertex;
/// a built-in shape by the corners of its cube.
Bounds ScreenBounds(const Transform& object, const Camera& camera);

}  // namespace engine
