#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

constexpr unsigned LayerMask(int layer) {
    return 1u << layer;
}

/// Queries and trigger contacts; nothing is simulated.
class Physics {
public:
    static constexpr unsigned kAllLayers = ~0u;

    /// The nearest collider on one of the layers. One that the ray starts inside is not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             unsigned layerMask = kAllLayers);

private:
    friend class Runtime;
    /// Tells both objects of every pair with a trigger in it that began or ceased to overlap.
    static void Step();
    static void Notify(Collider* own, Collider* other, bool entered);
    static void Reset();
};

}  // namespace engine
