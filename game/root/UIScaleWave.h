/*
 * Sets the scale anew each frame from a sine around 1, replacing any other; the defaults swing
 * between 0.7 and 1.3.
 */
#pragma once

#include "engine/core/Time.h"
#include "game/Prelude.h"

namespace game {

/// Makes its object breathe.
class UIScaleWave : public Component {
public:
    float _speed = 1;
    float _amount = 0.3f;

protected:
    void Update() override {
        transform()->localScale = Vec3(1 + _amount * static_cast<float>(std::sin(Time::time() * _speed)));
    }
};

}  // namespace game
