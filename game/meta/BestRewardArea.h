#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The picture of the best reward that one of the chests holds.
class BestRewardArea : public Component {
public:
    Ref<engine::Image> image;

    void SetUp(const Sprite& sprite, Color color) {
        if (!image) return;
        image->sprite = sprite;
        image->color = color;
    }
};

}  // namespace game
