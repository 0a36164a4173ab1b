#pragma once

#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/ChestRewards.h"

namespace game {

/// What rises out of an opened chest: the reward's picture, with its amount when there is more than one.
class ChestHidder : public Component {
public:
    static constexpr char kOpen[] = "Open";

    Ref<Animator> animator;
    /// May be unset on the reveal of a single reward.
    Ref<engine::Text> text;
    Ref<engine::Image> image;

    /// A board skin that the reward unlocked is shown by its own picture, without an amount.
    void Set(const RewardInfo& content, std::optional<int> unlockedBoardSkin);
    void Open();
};

}  // namespace game
