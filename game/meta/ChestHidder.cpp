/*
 * Dresses a reveal with either the unlocked board skin's picture or the reward's own picture and
 * amount, then triggers its opening animation.
 */
#include "game/meta/ChestHidder.h"

#include "game/root/R.h"

namespace game {

void ChestHidder::Set(const RewardInfo& content, std::optional<int> unlockedBoardSkin) {
    const std::vector<BoardSkinData>& skins = R::get->settings->boardSkins;
    // An index outside the settings' list falls back to the reward's picture and amount.
    const bool showsSkin =
        unlockedBoardSkin && *unlockedBoardSkin >= 0 && *unlockedBoardSkin < std::ssize(skins);
    if (image) {
        image->sprite = {showsSkin ? skins[*unlockedBoardSkin].m_SquareIconPreview : content.sprite};
        image->color = kWhite;
    }
    if (text) text->text = showsSkin ? "" : std::to_string(content.amount);
}

void ChestHidder::Open() {
    if (animator) animator->SetTrigger(kOpen);
}

}  // namespace game
