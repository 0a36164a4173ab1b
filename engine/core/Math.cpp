/*
 * Builds rotations and transform matrices with glm and intersects rectangles.
 */
#include "engine/core/Math.h"

namespace engine {

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns means a point is scaled first, then rotated, then moved.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Rects that do not meet get size 0 instead of a negative one: 0..2 and 5..6 give max(2 - 5,
    // 0).
    return {low, glm::max(glm::min(max(), other.max()) - low, Vec2(0))};
}

}  // namespace engine
