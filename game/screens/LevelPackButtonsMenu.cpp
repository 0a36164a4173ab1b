/*
 * Builds one button per level pack and makes the scroll area tall enough for them, then hides the
 * popups and the pack page until they are wanted. From then on it either opens a pack's page or,
 * going by the coins held, offers the pack for sale or says the coins are too few.
 */
#include "game/screens/LevelPackButtonsMenu.h"

#include "game/board/LevelPacksManager.h"
#include "game/root/FullscreenPopup.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/screens/LevelPackButton.h"
#include "game/screens/LevelPackMenu.h"
#include "game/screens/UnlockPackPopup.h"

namespace game {

void LevelPackButtonsMenu::Init() {
    SetActive(towerBuilderButton.get(), RemoteConfigLoader::CubeShooterConfig.IsEnabled);
    // The height starts from the margins and grows by a cell and its spacing per button, which
    // takes one pack to a row: margins 40, cells 200, spacing 20 and three packs give 700.
    float height = gridMargins;
    const LevelPacksManager* packs = R::get->levelPacksManager.get();
    if (packs && packItemsParent && packButtonPrefab) {
        for (const LevelPackData& pack : packs->listPacksData) {
            GameObject* made = Instantiate(packButtonPrefab, packItemsParent->transform());
            auto* button = made->GetComponent<LevelPackButton>();
            if (!button) continue;
            levelPacksItemsUI.push_back(button);
            button->Init(pack);
            height += packItemsParent->cellSize.y + packItemsParent->spacing.y;
        }
    }
    if (scrollableContent) scrollableContent->sizeDelta.y = height;

    if (unlockPackPopup) {
        unlockPackPopup->Init();
        unlockPackPopup->HideInstant();
    }
    if (notEnoughCoinsPopup) notEnoughCoinsPopup->HideInstant();
    if (packMenu) packMenu->HideInstant();
}

void LevelPackButtonsMenu::ShowPack(const LevelPackData& data) {
    if (!packMenu) return;
    packMenu->Init(data);
    packMenu->ShowInstant();
}

void LevelPackButtonsMenu::ShowPurchasePopup(const LevelPackData& data, LevelPackButton* button) {
    // Coins equal to the price are enough.
    if (R::get->currency >= data.price) {
        // The callback keeps a reference and tests it when it runs, because the button may be gone
        // by then.
        if (unlockPackPopup)
            unlockPackPopup->Show(data, [target = Ref<LevelPackButton>(button)] {
                if (target) target->OnUnlocked();
            });
        return;
    }
    Log::Info("CLICK BUT NO COINS");
    if (notEnoughCoinsPopup) notEnoughCoinsPopup->Show("", false);
}

}  // namespace game
