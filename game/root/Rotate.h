#pragma once

#include "engine/core/Time.h"
#include "game/Prelude.h"

namespace game {

/// Turns its object about its own axes by `eulerAngles` times `speed` a second.
class Rotate : public Component {
public:
    float speed = 1;
    Vec3 eulerAngles{0};

protected:
    void Update() override {
        Quat& rotation = transform()->localRotation;
        rotation = glm::normalize(rotation * Euler(eulerAngles * speed * Time::deltaTime()));
    }
};

}  // namespace game
