/*
 * Switches the skin page between its two tabs and applies the choice of a skin. SelectSkin and
 * SelectBoardSkin take the same path: turn down a skin that is not available, deselect the old
 * item, store the new choice, then select its item. Init sets up both tabs before it shows one,
 * because ShowTab refreshes the tab it brings up.
 */
#include "game/meta/SkinMenu.h"

#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/rules/SkinUnlocks.h"

namespace game {

void SkinMenu::Init() {
    m_CubeSkin->Init();
    m_BoardSkin->Init();
    OnCubeTabSelected();
}

void SkinMenu::ShowTab(SkinTab* shown, SkinTab* hidden) {
    SetActive(hidden, false);
    SetActive(shown, true);
    shown->RefreshSkinTab();
}

void SkinMenu::OnCubeTabSelected() {
    if (m_SkinHeaderButtons) m_SkinHeaderButtons->SelectCubeTab();
    ShowTab(m_CubeSkin, m_BoardSkin);
}

void SkinMenu::OnGroundTabSelected() {
    if (!RemoteConfigLoader::ShopRemoteConfig.IsBoardSkinEnabled) return OnCubeTabSelected();
    if (m_SkinHeaderButtons) m_SkinHeaderButtons->SelectBoardTab();
    ShowTab(m_BoardSkin, m_CubeSkin);
}

void SkinMenu::SelectSkin(int skindID) {
    R& root = *R::get;
    if (!IsSkinEarned(skindID, root.m_Bank, root.settings->unlockSkinEveryXStars,
                      std::ssize(root.settings->skins)))
        return;
    // The old item has to be found while currentSkin still names it; after SetCurrentSkin the
    // lookup would return the new one.
    if (SkinItem* old = m_CubeSkin->ItemOf(root.currentSkin)) old->Deselect();
    root.SetCurrentSkin(skindID);
    if (SkinItem* chosen = m_CubeSkin->ItemOf(skindID)) chosen->Select();
}

void SkinMenu::SelectBoardSkin(int skindID) {
    R& root = *R::get;
    if (!root.m_BoardSkinSave.IsBoardSkinUnlocked(skindID)) return;
    if (SkinItem* old = m_BoardSkin->ItemOf(root.currentBoardSkin)) old->Deselect();
    root.SetCurrentBoardSkin(skindID);
    if (SkinItem* chosen = m_BoardSkin->ItemOf(skindID)) chosen->Select();
}

}  // namespace game
