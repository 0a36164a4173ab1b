#pragma once

#include "engine/core/Tracked.h"

namespace engine {

/// A box or a sphere that rays hit and triggers notice. It is on its object's layer.
class Collider : public Tracked<Collider> {
public:
    /// A shape in the world: a box grown all round by `radius`. A box has no radius, a sphere no extents.
    struct Volume {
        Vec3 center;
        Quat rotation;
        Vec3 halfExtents;
        float radius;
    };

    Vec3 center{0};
    bool isTrigger = false;

    virtual Volume WorldVolume() const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Volume WorldVolume() const override {
        const Transform& place = *transform();
        return {place.TransformPoint(center), place.rotation(), glm::abs(size * place.lossyScale()) / 2.0f,
                0};
    }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Volume WorldVolume() const override {
        const Vec3 scale = glm::abs(transform()->lossyScale());
        return {transform()->TransformPoint(center), kNoRotation, Vec3(0),
                radius * std::max({scale.x, scale.y, scale.z})};
    }
};

}  // namespace engine
