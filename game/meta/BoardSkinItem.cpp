/*
 * Fills and drives the tile of one board skin. Setup writes the picture and the name, then settles
 * whether the tile looks locked or owned. A tap changes nothing here: it goes to the menu with the
 * tile's ID.
 */
#include "game/meta/BoardSkinItem.h"

#include "engine/core/CloneMap.h"
#include "game/meta/SkinMenu.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {

void UiPreviewBoardSkin::OnCloned(const CloneMap& clones) {
    clones.Relink(m_Image);
}

void BoardSkinItem::OnCloned(const CloneMap& clones) {
    SkinItem::OnCloned(clones);
    clones.Relink(m_PreviewBoardSkin);
}

void BoardSkinItem::OnClick() {
    if (menu) menu->SelectBoardSkin(ID);
}

void BoardSkinItem::Select() {
    ShowChosen();
}

void BoardSkinItem::HandleSelectButtonAppearance(bool enable) {
    SetActive(buttonSelect, enable);
    SetActive(buttonSelectWithRV, false);
    SetActive(buttonUnlock, false);
}

void BoardSkinItem::Setup(const BoardSkinData& skin) {
    if (m_PreviewBoardSkin && m_PreviewBoardSkin->m_Image)
        m_PreviewBoardSkin->m_Image->sprite = {skin.m_IconShopPreview};
    if (textName) textName->text = Localization::GetTranslation("BoardSkin." + skin.name);
    // The lock is looked up by ID, not by the skin passed in, so ID must be set before Setup runs.
    // A locked tile leaves here with its picture and name already filled in.
    if (!R::get->m_BoardSkinSave.IsBoardSkinUnlocked(ID)) return Lock();
    DeselectInstant();
    SetActive(lockedSkinsHolder, false);
}

}  // namespace game
