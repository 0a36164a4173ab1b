/*
 * Lays out the main menu's frame: a sideways pager of full-height pages, a top bar with stars,
 * coins and lives, and a bar of five tabs at the bottom. Each function builds its widgets under
 * the given canvas and leaves pointers to them in the shared `MainMenu`. Tabs and pager panels are
 * matched by position, so their two lists must keep the same order. The tab bar's height is also
 * the bottom margin handed to pages such as the skins and the settings, which keeps their content
 * above the bar.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/BalanceCounters.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/meta/SkinMenu.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/scenes/LeaderboardPage.h"
#include "game/scenes/LivesWidgets.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/LeaderboardMenu.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "game/screens/MapMenuStarCounter.h"
#include "game/screens/SagaMapMenu.h"
#include "game/screens/SettingsMenu.h"
#include "game/screens/TabBar.h"

namespace game {
namespace {

constexpr float kTabBarHeight = 250;
constexpr float kTopBarOffset = -140;
const Vec2 kBankPill{460, 150};
/// Side by side across the top, clear of each other on the narrowest phone.
constexpr float kBankX = 150;
// The bank is 460 wide around x 150, so it covers -80 to 380, and the 300 wide lives place around
// -330 covers -480 to -180 before kit scaling. That leaves a gap of 100, and both stay inside the
// 1000 wide bar.
constexpr float kLivesX = -330;
constexpr Color kPill = Color::Rgb(0x2D2F58, 0.85f);
/// The highlighter stands this much above the bar, behind the raised icon of the current tab.
constexpr float kHighlighterRise = 90;

/// A page of the pager; the pager gives it its width and its place.
RectTransform* AddPage(Transform* pages, std::string name) {
    // The anchors span the parent's full height and the zero `sizeDelta` adds nothing to it, so
    // only the width is left open. With the pivot on the left edge, a page's x is where it begins.
    RectTransform* page = RectTransform::Create(std::move(name), pages);
    page->anchorMin = {0, 0};
    page->anchorMax = {0, 1};
    page->pivot = {0, 0.5f};
    page->sizeDelta = {0, 0};
    return page;
}

/// What a page shows until its feature is in the game.
void AddComingSoon(RectTransform* page, const std::string& icon, const std::string& titleKey) {
    // These pictures have colours of their own; the others are white shapes.
    const bool colouredIcon = icon == "gift" || icon == "coin";
    RectTransform* card = AtKitScale(AddElement(page, "ComingSoon", {0, 80}, {780, 760}));
    Outlined(AddCaption(AddCardWithTitle(card, theme::kPurple), titleKey, 72));
    RectTransform* badge = AddElement(card, "Badge", {0, 60}, {300, 300});
    AddImage(badge, {"Sprites/circle"}, theme::kPale);
    AddIcon(badge, icon, {0, 0}, 190, colouredIcon ? kWhite : theme::kSoftInk);
    AddIcon(badge, "padlock", {105, -105}, 120);
    AddCaption(AddElement(card, "Soon", {0, -230}, {680, 120}), "Menu.ComingSoon", 64, theme::kInk);
}

template <class Page>
Page* AddPlaceholderPage(Transform* pages, std::string name, const std::string& icon,
                         const std::string& titleKey) {
    RectTransform* page = AddPage(pages, std::move(name));
    AddComingSoon(page, icon, titleKey);
    return page->gameObject()->AddComponent<Page>();
}

}  // namespace

void AddMenuPages(MainMenu& menu, Transform* canvas) {
    RectTransform* view = AddLayer(canvas, "Pager");
    // Catches drags that begin between the widgets of a page.
    AddBlocker(view, kClear);
    // With its own dragging and inertia off, the `ScrollRect` does not move the pages from
    // touches; that is left to `MainMenuScroll`, which is given both the view and the content.
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->draggable = false;
    scroll->inertia = false;
    auto* pager = view->gameObject()->AddComponent<MainMenuScroll>();
    pager->scrollView = scroll;

    RectTransform* pages = RectTransform::Create("Pages", view);
    pages->anchorMin = {0, 0};
    pages->anchorMax = {0, 1};
    pages->pivot = {0, 0.5f};
    pages->sizeDelta = {0, 0};
    scroll->content = pages;
    pager->scrollableContent = pages;

    RectTransform* secret = AddPage(pages, "SecretPage");
    AddComingSoon(secret, "gift", "Menu.Secret");
    RectTransform* skins = AddPage(pages, "SkinPage");
    // The result of `Find` below is used without a null check, so `AddSkinMenu` has to make a
    // child named `SkinBank`. Rename it there and here together.
    menu.skins = AddSkinMenu(AddKitLayer(skins, kTabBarHeight));
    // The menu's top bar shows the bank over every page.
    menu.skins->transform()->Find("SkinBank")->gameObject()->SetActive(false);
    RectTransform* map = AddPage(pages, "MapPage");
    AddLevelMapPage(menu, map);
    menu.leaderboard = AddLeaderboardPage(AddKitLayer(AddPage(pages, "LeaderboardPage"), kTabBarHeight));
    menu.settings = AddSettingsPage(AddKitLayer(AddPage(pages, "SettingsPage"), kTabBarHeight));
    // Panel order is tab order: 0 secret, 1 skins, 2 map, 3 leaderboard, 4 settings. The last two
    // menus sit on a kit layer inside their page, hence the step up to the parent; one more layer
    // between would give the pager the wrong panel.
    pager->listPanels = {secret, skins, map, menu.leaderboard->transform()->parent()->AsRect(),
                         menu.settings->transform()->parent()->AsRect()};

    // Pages that take the place of one of the five when their feature is on.
    AddShopPage(menu, AddPage(pages, "ShopPage"), kTabBarHeight);
    menu.InfiniteRVScreen = AddPaintTimerPage(AddPage(pages, "PaintTimerPage"));
    AddPackListPage(menu, AddPage(pages, "PacksPage"), kTabBarHeight);
    menu.scroll = pager;
}

void AddTopBar(MainMenu& menu, Transform* canvas) {
    RectTransform* bar = AddElement(canvas, "TopBar", {0, kTopBarOffset}, {1000, 180}, anchor::kTop);

    RectTransform* bank = AddElement(bar, "Bank", {kBankX, 0}, kBankPill);
    AddRounded(bank, kBankPill.y / 2, kPill);
    AddIcon(bank, "star", {-150, 4}, 150)->gameObject()->AddComponent<StarCrownReplacer>();
    menu.textBank = Outlined(AddText(AddElement(bank, "Amount", {50, 0}, {280, 120}), "", 96));
    bank->gameObject()->AddComponent<MapMenuStarCounter>();

    // Coins are shown where the stars would be, and rewards fly to that place whichever is shown.
    RectTransform* coins = AddElement(bar, "Coins", {kBankX, 0}, kBankPill);
    AddRounded(coins, kBankPill.y / 2, kPill);
    AddIcon(coins, "coin", {-150, 4}, 140);
    auto* counter = coins->gameObject()->AddComponent<CurrencyMenuUI>();
    counter->amountText = Outlined(AddText(AddElement(coins, "Amount", {50, 0}, {280, 120}), "0", 96));
    AddElement(coins, "AnchorTweenStar", {-150, 4}, Vec2(10));
    AddElement(coins, "CoinsWinSpawnPoint", {0, -1000}, Vec2(10));
    menu.currencyMenu = menu.menuCurrency = counter;
    menu.coinToCollect = [](Transform* parent) { return AddIcon(parent, "coin", {0, 0}, 110)->gameObject(); };

    // The popup is looked up at the tap, not now, so the top bar can be built before the popups.
    // The `Ref` covers a menu that is gone by then, and with no popup the tap does nothing.
    menu.livesMenuUI = AddLivesCounter(AtKitScale(AddElement(bar, "LivesPlace", {kLivesX, 0}, {300, 104})),
                                       {0, 0}, anchor::kCenter, [menu = Ref(&menu)] {
                                           if (menu && menu->moreLivesPopup)
                                               menu->moreLivesPopup->Show("", false);
                                       });
}

void AddTabBar(MainMenu& menu, Transform* canvas) {
    RectTransform* bar = RectTransform::Create("TabBar", canvas);
    bar->anchorMin = {0, 0};
    bar->anchorMax = {1, 0};
    bar->pivot = {0.5f, 0};
    bar->sizeDelta = {0, kTabBarHeight};
    AddBlocker(bar, kClear);
    // Rounded at the top only: the rest runs off the bottom of the screen.
    RectTransform* back = AddLayer(bar, "Back");
    // The back becomes 375 tall, 250 plus 125, and its centre drops by 62.5. Its top therefore
    // stays level with the bar's top while 125 units hang below the screen, taking the lower
    // rounded corners out of sight.
    back->sizeDelta.y = kTabBarHeight / 2;
    back->anchoredPosition.y = -kTabBarHeight / 4;
    AddRounded(back, 70, theme::kInk);
    auto* tabs = bar->gameObject()->AddComponent<TabBar>();

    const auto place = [&](std::string name) {
        RectTransform* element = RectTransform::Create(std::move(name), bar);
        element->anchorMin = element->anchorMax = {0, 0.5f};
        element->sizeDelta = {kTabBarHeight, kTabBarHeight};
        return element;
    };
    // Made before the tabs so that it is drawn behind their icons.
    tabs->highlighter = place("Highlighter");
    RectTransform* face = AddLayer(tabs->highlighter, "Face")->Stretch({10, 14});
    // Growing by 90 and moving up by 45 keeps the lower edge where it was and raises only the
    // upper one.
    face->sizeDelta.y += kHighlighterRise;
    face->anchoredPosition.y += kHighlighterRise / 2;
    AddImage(face, {"Sprites/button", 70}, theme::kBlue);

    struct TabArt {
        const char* icon;
        const char* nameKey;
    };
    // Tab 0 is named when the menu starts, as the shop or the secret page.
    constexpr TabArt kTabs[] = {{"gift", ""},
                                {"cubes", "Menu.Skins"},
                                {"map", "Menu.Map"},
                                {"trophy", "Menu.Ranking"},
                                {"settings", "Menu.Settings"}};
    // The index is both the tab's `ID` and its place in `listButtonTabs`, so inserting a row
    // renumbers the tabs after it and needs the same change in `listPanels`.
    for (int id = 0; id < std::ssize(kTabs); ++id) {
        RectTransform* element = place(Concat("Tab", id));
        auto* tab = element->gameObject()->AddComponent<ButtonTab>();
        tab->ID = id;
        tab->rectTransform = element;
        tab->iconNameCont = AddElement(element, "IconName", {0, -10}, {kTabBarHeight, kTabBarHeight});
        tab->icon = AddIcon(tab->iconNameCont, kTabs[id].icon, {0, 20}, 120);
        tab->iconShop = {"Sprites/coin"};
        RectTransform* name = AddElement(tab->iconNameCont, "Name", {0, -85}, {330, 70});
        // An empty key gives plain text with no key behind it, ready for a name set from code.
        tab->tabName = *kTabs[id].nameKey ? AddCaption(name, kTabs[id].nameKey, 54) : AddText(name, "", 54);
        Outlined(tab->tabName.get());
        AddButton(element, tab, Calls(tab, &ButtonTab::OnClick));
        tabs->listButtonTabs.push_back(tab);
    }
    menu.tabBar = tabs;
}

}  // namespace game
