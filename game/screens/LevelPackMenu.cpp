/*
 * Lays out the page of whichever pack was opened last, reusing the level buttons of earlier packs
 * so that their number only grows. The page's visibility is switched on the menu element, apart
 * from filling it.
 */
#include "game/screens/LevelPackMenu.h"

#include "game/root/U.h"
#include "game/screens/LevelButton.h"

namespace game {

void LevelPackMenu::Init(const LevelPackData& pack) {
    data = pack;
    if (packName) packName->text = pack.ID;
    const int count = static_cast<int>(pack.listSuperLevels.size());
    const int made = static_cast<int>(buttons.size());
    // Runs to the larger of the two counts: with 12 buttons made, a pack of 9 hides the last 3,
    // and a pack of 15 makes 3 more.
    for (int index = 0; index < std::max(made, count); ++index) {
        if (index >= count) {
            Log::Info("No level ", index, " in this pack");
            SetActive(buttons[index].get(), false);
            continue;
        }
        if (index < made) {
            buttons[index]->gameObject()->SetActive(true);
        } else {
            GameObject* copy = Instantiate(levelButtonPrefab, levelButtonsParent->transform());
            buttons.push_back(copy->GetComponent<LevelButton>());
        }
        if (buttons[index]) buttons[index]->Init(index);
    }
    const float row = levelButtonsParent->cellSize.y + levelButtonsParent->spacing.y;
    if (scrollableContent) scrollableContent->sizeDelta.y = row * count + gridMargins;
}

void LevelPackMenu::SetShown(bool shown) {
    SetActive(menu.get(), shown);
}

}  // namespace game
