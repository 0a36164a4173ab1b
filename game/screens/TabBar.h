#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// One tab of the main menu's bar, for the page of its `ID`.
class ButtonTab : public Component {
public:
    int ID = 0;
    Ref<RectTransform> rectTransform;
    /// Holds the icon and the name, which rise when the tab is the current one.
    Ref<RectTransform> iconNameCont;
    Ref<Text> tabName;
    Ref<Image> icon;
    /// Tab 0's icon while coins are on.
    Sprite iconShop;
    Vec2 highlightSize{0};
    Vec2 lowlightSize{0};
    Vec2 baseIconNamePos{0};

    void Init();
    void OnClick();
    void Highlight();
    void HighlightInstant();
    void Lowlight();
    void LowlightInstant();
};

/// The main menu's five tabs under the pages: the current page's tab wide and raised, the others narrow.
class TabBar : public Component {
public:
    std::vector<Ref<ButtonTab>> listButtonTabs;
    /// The backing behind the current tab.
    Ref<RectTransform> highlighter;
    float baseTabWidth = 0;

    void Init();
    void UpdateStatus();
    void UpdateStatusInstant();
};

}  // namespace game
