#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Frames per second over the last half second, for testers. It outlives scene loads.
class FrameCounter : public Component {
public:
    Ref<engine::Text> Text;

    static constexpr float kPeriodSeconds = 0.5f;

protected:
    void Awake() override { gameObject()->DontDestroyOnLoad(); }
    void Update() override;

private:
    int frames_ = 0;
    float elapsed_ = 0;
};

}  // namespace game
