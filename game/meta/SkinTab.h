#pragma once

#include "engine/ui/ScrollRect.h"
#include "game/meta/SkinItem.h"

namespace game {

/// A scrolling list of skin items, one per skin, made from a template item.
class SkinTab : public Component {
public:
    Ref<ScrollRect> scroll;
    Ref<RectTransform> scrollableContent;
    /// Item 0, placed in the scene, and the template of the others.
    Ref<SkinItem> prefabSkinItem;
    float spaceBetweenItems = 70;
    /// Item i shows skin i.
    std::vector<Ref<SkinItem>> ListItems;

    virtual void Init();
    virtual void RefreshSkinTab();
    /// Null for a skin that has no item.
    SkinItem* ItemOf(int skin) const;

protected:
    /// One item per skin under the template, spaced down the content, which grows to hold them.
    void BuildItems(int count);
};

/// The cube skins of the settings asset.
class CubeSkinTab final : public SkinTab {};

/// The board skins of the settings asset.
class BoardSkinTab final : public SkinTab {
public:
    void Init() override;
    void RefreshSkinTab() override;
};

}  // namespace game
