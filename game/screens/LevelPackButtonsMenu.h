#pragma once

#include "engine/ui/GridLayout.h"
#include "game/Prelude.h"
#include "game/rules/LevelLists.h"

namespace game {

class FullscreenPopup;
class LevelPackButton;
class LevelPackMenu;
class UnlockPackPopup;

/// The list of level packs, page 2 of the main menu while packs are on: a button for each pack, which opens
/// the pack's page once it is bought, or offers it for coins.
class LevelPackButtonsMenu : public Component {
public:
    Ref<RectTransform> scrollableContent;
    Ref<GridLayout> packItemsParent;
    /// Above and below the rows of packs, together.
    float gridMargins = 0;
    /// Makes the button of one pack, which takes the pack's own picture.
    Prefab packButtonPrefab;
    Ref<LevelPackMenu> packMenu;
    Ref<UnlockPackPopup> unlockPackPopup;
    Ref<FullscreenPopup> notEnoughCoinsPopup;
    /// The cube shooter's way in, from this page.
    Ref<GameObject> towerBuilderButton;
    std::vector<Ref<LevelPackButton>> levelPacksItemsUI;

    virtual void Init();
    virtual void Hide() { gameObject()->SetActive(false); }
    void ShowPack(const LevelPackData& data);
    void ShowPurchasePopup(const LevelPackData& data, LevelPackButton* button);
};

}  // namespace game
