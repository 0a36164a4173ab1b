#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// Offers 100 cubes for a video while the player is nearly out of them.
class CubeShooterRVButton : public Component {
public:
    static constexpr int kShownAtOrBelow = 75;
    static constexpr int kRefill = 100;

    /// Where the refill's icons fly to.
    Ref<RectTransform> Destination;
    /// The button's visible part.
    Ref<GameObject> Root;
    engine::Sprite Sprite;

    void OnClick();
    void OnRVDone(bool success);

protected:
    void Update() override;
};

}  // namespace game
