#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The world is left-handed: x to the right, y up, z away from the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat kNoRotation{1, 0, 0, 0};

/// A rotation of z, then x, then y degrees about the fixed axes.
Quat Euler(Vec3 degrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
    Rect Intersection(const Rect& other) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
