#pragma once

#include "engine/core/Color.h"
#include "engine/core/Tracked.h"

namespace engine {

struct LightSettings {
    Color color;
    float intensity = 1;
    bool shadows = true;
    /// What surfaces get where this light does not reach.
    Color ambient = Color::Rgb(0x9A9CB4);
};

/// A directional light that shines along its object's z axis. The one enabled last lights the scene.
class Light : public Tracked<Light>, public LightSettings {
public:
    Vec3 direction() const { return transform()->rotation() * Vec3(0, 0, 1); }

    void CopyFrom(const Light& other) {
        static_cast<LightSettings&>(*this) = other;
        transform()->SetRotation(other.transform()->rotation());
    }
};

}  // namespace engine
