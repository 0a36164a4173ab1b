/*
 * Lays out and animates the menu's tabs. Init measures the tabs and remembers a wide size, a
 * narrow size and the icon's resting place; UpdateStatus and UpdateStatusInstant then read the
 * current page from the menu's scroll and highlight its tab, lowlight the others and move the
 * backing. Init must run first, because both rely on the sizes it stores. A tap just asks the
 * scroll for a page.
 */
#include "game/screens/TabBar.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/rules/MenuRules.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"

namespace game {
namespace {

constexpr float kTabSeconds = 0.3f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kHighlighterSlideSeconds = 0.4f;
constexpr float kRaisedScale = 1.2f;
constexpr float kRise = 100;

const MainMenu* Menu() {
    return R::get ? R::get->mainMenu.get() : nullptr;
}

TabBarGeometry Geometry() {
    const MainMenu* menu = Menu();
    // Without a menu the geometry is built from a width ratio of 0.
    return TabBarGeometry(menu ? menu->ratioWidth : 0);
}

// Falls back to page 0 while there is no menu or scroll.
int CurrentPage() {
    const MainMenu* menu = Menu();
    return menu && menu->scroll ? menu->scroll->currentID : 0;
}

// Starts from the present size, so a change cut short goes on from where it stopped.
Tween TweenSize(RectTransform* rect, Vec2 end, float duration) {
    return Tweens::Field(rect, rect->sizeDelta, end, duration).SetEase(Ease::OutQuad);
}

Tween TweenX(RectTransform* rect, float end, float duration) {
    return Tweens::Field(rect, rect->anchoredPosition.x, end, duration).SetEase(Ease::OutQuad);
}

}  // namespace

void ButtonTab::Init() {
    if (!rectTransform || !iconNameCont) return;
    const TabBarGeometry tabs = Geometry();
    // Has to be read while the icon is at rest: on a raised tab, the raised place would become the
    // base and the next highlight would climb another 100.
    baseIconNamePos = iconNameCont->anchoredPosition;
    rectTransform->sizeDelta.x = tabs.base;
    rectTransform->anchoredPosition.x = tabs.EvenCentre(ID);
    // Both sizes keep the tab's own height and differ in width alone.
    highlightSize = {tabs.highlighted, rectTransform->sizeDelta.y};
    lowlightSize = {tabs.lowlighted, rectTransform->sizeDelta.y};
    // Tab 0 alone gets its words here, and its picture too while coins are on; the other tabs keep
    // what they have.
    if (ID != 0 || !tabName) return;
    if (RemoteConfigLoader::CoinSystem.IsEnabled) {
        tabName->text = Localization::GetTranslation("Menu.Shop");
        if (icon) icon->sprite = iconShop;
    } else {
        tabName->text = Localization::GetTranslation("Menu.Secret");
    }
}

void ButtonTab::OnClick() {
    if (const MainMenu* menu = Menu(); menu && menu->scroll) menu->scroll->ScrollToScreen(ID);
}

void ButtonTab::Highlight() {
    if (!rectTransform || !iconNameCont) return;
    const TabBarGeometry tabs = Geometry();
    // Tweens from an earlier change would go on writing the same fields and pull against the new
    // ones.
    Tweens::KillOn(rectTransform);
    Tweens::KillOn(iconNameCont);
    TweenSize(rectTransform, highlightSize, kTabSeconds);
    TweenX(rectTransform, tabs.HighlightedCentre(ID), kTabSeconds);
    TweenScale(iconNameCont, kRaisedScale, kRiseSeconds).SetEase(Ease::OutQuad);
    // The target is counted from the resting place, not the present one, so repeated highlights do
    // not add up: a base of 20 gives 120 each time.
    Tweens::Field(iconNameCont.get(), iconNameCont->anchoredPosition.y, baseIconNamePos.y + kRise,
                  kRiseSeconds)
        .SetEase(Ease::OutQuad);
    SetActive(tabName.get(), true);
}

void ButtonTab::HighlightInstant() {
    if (!rectTransform || !iconNameCont) return;
    Tweens::KillOn(rectTransform);
    Tweens::KillOn(iconNameCont);
    rectTransform->sizeDelta = highlightSize;
    rectTransform->anchoredPosition.x = Geometry().HighlightedCentre(ID);
    iconNameCont->localScale = Vec3(kRaisedScale);
    iconNameCont->anchoredPosition.y = baseIconNamePos.y + kRise;
    SetActive(tabName.get(), true);
}

void ButtonTab::Lowlight() {
    if (!rectTransform || !iconNameCont) return;
    Tweens::KillOn(rectTransform);
    Tweens::KillOn(iconNameCont);
    TweenSize(rectTransform, lowlightSize, kTabSeconds);
    // A narrow tab's place depends on which page is current, so the scroll's currentID must
    // already hold the new page.
    TweenX(rectTransform, Geometry().LowlightedCentre(ID, CurrentPage()), kTabSeconds);
    // Sinks in 0.3 s where the rise takes 0.5 s.
    TweenScale(iconNameCont, 1, kTabSeconds).SetEase(Ease::OutQuad);
    Tweens::Field(iconNameCont.get(), iconNameCont->anchoredPosition.y, baseIconNamePos.y, kTabSeconds)
        .SetEase(Ease::OutQuad);
    SetActive(tabName.get(), false);
}

void ButtonTab::LowlightInstant() {
    if (!rectTransform || !iconNameCont) return;
    Tweens::KillOn(rectTransform);
    // An instant change needs this as well, or a tween still running would overwrite the values
    // set below.
    Tweens::KillOn(iconNameCont);
    rectTransform->sizeDelta = lowlightSize;
    rectTransform->anchoredPosition.x = Geometry().LowlightedCentre(ID, CurrentPage());
    iconNameCont->localScale = Vec3(1);
    iconNameCont->anchoredPosition.y = baseIconNamePos.y;
    SetActive(tabName.get(), false);
}

void TabBar::Init() {
    baseTabWidth = Geometry().base;
    for (const Ref<ButtonTab>& tab : listButtonTabs) {
        if (tab) tab->Init();
    }
}

void TabBar::UpdateStatus() {
    // On page 2, the tab with ID 2 is highlighted and the rest are lowlighted. The ID decides, not
    // the place in the list.
    const int current = CurrentPage();
    for (const Ref<ButtonTab>& tab : listButtonTabs) {
        if (!tab) continue;
        tab->ID == current ? tab->Highlight() : tab->Lowlight();
    }
    if (!highlighter || listButtonTabs.empty() || !listButtonTabs.front()) return;
    Tweens::KillOn(highlighter);
    // The first tab's wide size serves for the backing wherever it stands.
    TweenSize(highlighter, listButtonTabs.front()->highlightSize, kTabSeconds);
    // The slide lasts 0.4 s against the tabs' 0.3 s, so the backing settles just after them.
    TweenX(highlighter, Geometry().HighlightedCentre(current), kHighlighterSlideSeconds);
}

// The same end state as UpdateStatus, reached without animation.
void TabBar::UpdateStatusInstant() {
    const int current = CurrentPage();
    for (const Ref<ButtonTab>& tab : listButtonTabs) {
        if (!tab) continue;
        tab->ID == current ? tab->HighlightInstant() : tab->LowlightInstant();
    }
    if (!highlighter || listButtonTabs.empty() || !listButtonTabs.front()) return;
    Tweens::KillOn(highlighter);
    highlighter->sizeDelta = listButtonTabs.front()->highlightSize;
    highlighter->anchoredPosition.x = Geometry().HighlightedCentre(current);
}

}  // namespace game
