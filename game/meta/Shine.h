#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// A streak of light that sweeps across a frame again and again, from just outside one side to just
/// outside the other.
class Shine : public Component {
public:
    bool animated = true;
    /// Seconds for one sweep.
    float timeOfTravel = 1.6f;
    float currentTime = 0;
    float normalizedValue = 0;
    /// The frame it crosses, a sibling of the shine.
    Ref<RectTransform> mainRectTransform;
    /// Its own, found when unset.
    Ref<RectTransform> rectTransform;
    Vec3 startPosition{0}, endPosition{0};

    void Animated(bool value);

protected:
    void Start() override;
    void Update() override;

private:
    void Restart();
};

}  // namespace game
