#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// Sparks on the canvas: a burst when the object is switched on and a trail while it stays on. Each spark is
/// a picture left where it was made, which flies off, spins, shrinks and fades.
class UiSparks : public Component {
public:
    struct Range {
        float min, max;
    };

    std::string sprite = "Sprites/sparkle";
    /// Each spark takes one at random.
    std::vector<Color> colors{kWhite};
    int burstCount = 0;
    /// Sparks a second.
    float trailRate = 0;
    /// In canvas units.
    Range speed{150, 450};
    Range size{20, 44};
    Range lifetime{0.35f, 0.7f};
    /// Takes its object away once the burst has faded.
    bool destroyWhenDone = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit(int count);

    float owed_ = 0;
    float age_ = 0;
};

}  // namespace game
