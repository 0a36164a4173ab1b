/*
 * Builds a scrolling list of skin items and keeps it in step with the settings. Init makes the
 * items; RefreshSkinTab then sets each one up with its skin's data and marks the skin in use. The
 * base class handles cube skins, and BoardSkinTab takes the same steps with board skins. Both rely
 * on an item's place in ListItems being its skin's index.
 */
#include "game/meta/SkinTab.h"

#include "game/meta/BoardSkinItem.h"
#include "game/meta/CubeSkinItem.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {

void SkinTab::BuildItems(int count) {
    ListItems.clear();
    if (!prefabSkinItem) return Log::Error("\"", gameObject()->name, "\" has no item to show skins with");
    RectTransform* model = prefabSkinItem->transform()->AsRect();
    const float y0 = model->anchoredPosition.y, h = model->sizeDelta.y;
    prefabSkinItem->Init(0);
    ListItems.push_back(prefabSkinItem);
    for (int i = 1; i < count; ++i) {
        RectTransform* copy = Instantiate(*model->gameObject(), scrollableContent)->transform()->AsRect();
        // Items run downwards: with y0 at -100, a height of 200 and a spacing of 70, item 1 lies
        // at -370 and item 2 at -640.
        copy->anchoredPosition = {model->anchoredPosition.x, y0 - (h + spaceBetweenItems) * i};
        auto* item = copy->gameObject()->GetComponent<SkinItem>();
        item->Init(i);
        ListItems.push_back(item);
    }
    // The template may be the only item there is, or one too many.
    SetActive(model->gameObject(), count > 0);
    // The margin is three times the template's offset: for y0 at -100 and 3 items of 200 with a
    // spacing of 70, the height is 300 + 810 = 1110.
    scrollableContent->sizeDelta.y = std::abs(3 * y0) + (h + spaceBetweenItems) * count;
}

SkinItem* SkinTab::ItemOf(int skin) const {
    return skin >= 0 && skin < std::ssize(ListItems) ? ListItems[skin].get() : nullptr;
}

void SkinTab::Init() {
    BuildItems(static_cast<int>(R::get->settings->skins.size()));
    RefreshSkinTab();
}

void SkinTab::RefreshSkinTab() {
    const std::vector<CubeSkin>& skins = R::get->settings->skins;
    for (const Ref<SkinItem>& item : ListItems) {
        if (auto* cube = dynamic_cast<CubeSkinItem*>(item.get())) cube->Setup(skins[cube->ID]);
    }
    // Comes after the loop, so that the chosen look is the last one put on the item.
    if (SkinItem* current = ItemOf(R::get->currentSkin)) current->SelectInstant();
}

void BoardSkinTab::Init() {
    BuildItems(static_cast<int>(R::get->settings->boardSkins.size()));
    RefreshSkinTab();
}

void BoardSkinTab::RefreshSkinTab() {
    const std::vector<BoardSkinData>& skins = R::get->settings->boardSkins;
    for (const Ref<SkinItem>& item : ListItems) {
        if (auto* board = dynamic_cast<BoardSkinItem*>(item.get())) board->Setup(skins[board->ID]);
    }
    if (SkinItem* current = ItemOf(R::get->currentBoardSkin)) current->SelectInstant();
}

}  // namespace game
