/*
 * Lets the player pick a permanent-mode colour: opening the panel gathers the board's distinct
 * colours, shows the buttons whose digits match and gives each its cube type, which a click hands
 * to the manager with the digits.
 */
#include "game/boosters/ChooseColorBombButton.h"

#include "game/board/LevelManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/boosters/PowerupPanel.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {

void ChooseColorBombButton::Init(int _cubeType) {
    if (const auto found = dicoIcon.find(colorString); found != dicoIcon.end() && icon)
        icon->sprite = found->second;
    cubeType = _cubeType;
}

void ChooseColorBombButton::OnClick() {
    R::get->powerupManager->ChooseColor(Hex(), cubeType);
}

void PowerupPanel::ShowSelectColorPanel() {
    SetActive(selectColorPanel, true);
    const Level& board = *R::get->levelManager->level;
    std::vector<int> types;
    std::vector<std::string> hexes;
    for (const int type : board.typesInLevel) {
        std::string hex = R::get->powerupManager->ColorHex(type);
        // Types that look alike share one button, and the first stands for them: if types 1 and 4
        // have the same hex, only 1 is kept.
        if (std::ranges::count(hexes, hex) > 0) continue;
        types.push_back(type);
        hexes.push_back(std::move(hex));
    }
    if (!colorChooseParent) return;
    for (Transform* child : colorChooseParent->children()) {
        auto* choice = child->gameObject()->GetComponent<ChooseColorBombButton>();
        // The end iterator also marks a child that is no colour button, so it is hidden too.
        const auto found = choice ? std::ranges::find(hexes, choice->Hex()) : hexes.end();
        child->gameObject()->SetActive(found != hexes.end());
        if (found != hexes.end()) choice->Init(types[found - hexes.begin()]);
    }
}

}  // namespace game
