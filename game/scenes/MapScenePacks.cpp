/*
 * Builds the page that lists the level packs and, over it, the menu with the levels of one pack.
 * Both are one-column scrolling lists on the same kit layer, and the menu is added last so that it
 * covers the list. The list components receive functions that build one button each and use them
 * as prefabs. A button is made with all its looks stacked and its texts empty, and its component
 * holds the references needed to fill and switch them.
 */
#include "game/scenes/MapScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/LevelButton.h"
#include "game/screens/LevelPackButton.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/LevelPackMenu.h"
#include "game/screens/UiSparks.h"

namespace game {
namespace {

// In the kit's units, from the top and the bottom of the page.
constexpr float kListTop = 420;
// Used for the lists and for the pack menu's panel, so that they end at the same height.
constexpr float kListBottom = 30;
constexpr float kPackPageTop = 250;
const Vec2 kPackSize(900, 280);
constexpr Color kPackPagePanel = Color::Rgb(0x5257B8);
const Vec2 kLevelSize(860, 170);
constexpr float kBetweenRows = 36;
constexpr float kGridMargin = 24;

/// A list of one column between `top` and the bottom of `layer`.
GridLayout* AddList(RectTransform* layer, std::string name, float top, Vec2 cell, RectTransform*& content) {
    // `content` is assigned inside this call, so callers can read it only afterwards.
    GridLayout* grid = AddScrollingGrid(layer, std::move(name), {top, kListBottom}, kGridMargin, 1, content);
    grid->cellSize = cell;
    grid->spacing = {0, kBetweenRows};
    return grid;
}

/// A look of the pack button: its card and its title.
RectTransform* AddPackLook(RectTransform* card, std::string name, Color color, Ref<Text>& title) {
    RectTransform* look = AddLayer(card, std::move(name));
    AddRounded(look, 60, color);
    // The title is handed back through the reference, as each of the three looks has its own text
    // and the button must fill the one that shows.
    title = AddText(AddElement(look, "Name", {90, 62}, {560, 100}), "", 70, theme::kInk);
    return look;
}

GameObject* MakePackButton(Transform* parent) {
    RectTransform* card = AddElement(parent, "LevelPack", {0, 0}, kPackSize);
    auto* button = card->gameObject()->AddComponent<LevelPackButton>();

    // The three looks fill the same card and are all left active here; the button gets them below
    // to choose between.
    RectTransform* locked = AddPackLook(card, "Locked", theme::kPale, button->titleLocked);
    RectTransform* price = AddElement(locked, "Price", {90, -60}, {330, 110});
    AddImage(price, {"Sprites/button", 50}, theme::kOrange);
    AddIcon(price, "coin", {-110, 5}, 84);
    button->progressionPrice = Outlined(AddText(AddElement(price, "Amount", {40, 5}, {200, 90}), "", 60));
    AddIcon(locked, "padlock", {350, 0}, 110, theme::kSoftInk);

    RectTransform* unlocked = AddPackLook(card, "Unlocked", kWhite, button->titleUnlocked);
    RectTransform* bar = AddElement(unlocked, "Progress", {90, -60}, {560, 84});
    AddRounded(bar, 42, theme::kPale);
    // Inset by 8 with a radius of 34, which is the bar's 42 less 8, so the fill's round ends run
    // parallel to the bar's.
    button->progressionFill = AddRounded(AddLayer(bar, "Fill")->Stretch(Vec2(8)), 34, theme::kGold);
    button->progressionUnlocked = Outlined(AddText(AddElement(bar, "Count", {0, 0}, {400, 70}), "", 52));
    AddIcon(unlocked, "play", {350, 0}, 100, theme::kGreen);

    RectTransform* complete = AddPackLook(card, "Complete", Color::Rgb(0xD8F6E6), button->titleComplete);
    button->progressionComplete =
        AddText(AddElement(complete, "Count", {90, -60}, {560, 84}), "", 56, theme::kGreen);
    AddIcon(complete, "circle", {350, 0}, 120, theme::kGreen);
    AddIcon(complete, "check", {350, 0}, 70);
    button->locked = locked;
    button->unlocked = unlocked;
    button->complete = complete;

    // Added after the looks, so the picture stays on top whichever of them is showing.
    RectTransform* badge = AddElement(card, "Picture", {-320, 0}, Vec2(200));
    AddImage(badge, {"Sprites/circle"}, theme::kPurple);
    button->icon = AddIcon(badge, "star", {0, 0}, 130);

    RectTransform* fx = AddElement(card, "UnlockFX", {0, 0}, {10, 10});
    auto* sparks = fx->gameObject()->AddComponent<UiSparks>();
    sparks->colors = {theme::kGold, kWhite, theme::kPurple};
    sparks->burstCount = 40;
    sparks->speed = {300, 900};
    sparks->size = {30, 60};
    // Kept inactive, so the sparks are not shown on a new button.
    fx->gameObject()->SetActive(false);
    button->unlockFX = fx->gameObject();

    RectTransform* hand = AddElement(card, "TutoHand", {390, -90}, Vec2(150));
    AddImage(hand, {"Sprites/hand"});
    hand->gameObject()->SetActive(false);
    button->TutoHand = hand;

    AddButton(card, button, Calls(button, &LevelPackButton::OnClick));
    return card->gameObject();
}

GameObject* MakeLevelButton(Transform* parent) {
    RectTransform* card = AddElement(parent, "LevelButton", {0, 0}, kLevelSize);
    auto* button = card->gameObject()->AddComponent<LevelButton>();
    button->unlockeBG = AddRounded(AddLayer(card, "ToPlay"), 50, kWhite);
    // Lies over the "ToPlay" card of the same size and hides it while both are active.
    button->completedBg = AddRounded(AddLayer(card, "Played"), 50, Color::Rgb(0xD8F6E6));
    button->title = AddText(AddElement(card, "Title", {-190, 0}, {420, 100}), "", 64, theme::kInk);
    for (int mark = 0; mark < 3; ++mark) {
        // The marks stand at x 130, 240 and 350. Each gets an empty star first and a filled one on
        // top, so hiding the filled one reveals the empty one. `starsFill` needs room for three.
        const Vec2 at(130 + 110 * mark, 0);
        AddIcon(card, "star_empty", at, 96, theme::kLocked);
        button->starsFill[mark] = AddIcon(card, "star", at, 96);
    }
    AddButton(card, button, Calls(button, &LevelButton::OnClick));
    return card->gameObject();
}

LevelPackMenu* AddPackMenu(RectTransform* page) {
    RectTransform* cover = AddLayer(page, "PackMenu");
    // An unseen blocker over the whole layer keeps touches from reaching the pack list underneath.
    AddBlocker(cover, kClear);
    auto* packMenu = cover->gameObject()->AddComponent<LevelPackMenu>();
    packMenu->menu = cover;
    RectTransform* panel = AddLayer(cover, "Panel");
    // Leaves 30 units free at each side. The height shrinks by 240 and the panel moves down by 90,
    // which leaves 210 above it and 30 below.
    panel->sizeDelta = {-60, -(kPackPageTop - 40 + kListBottom)};
    panel->anchoredPosition = {0, (kListBottom - kPackPageTop + 40) / 2};
    AddRounded(panel, 70, kPackPagePanel);
    packMenu->packName = Outlined(AddText(AddPageRibbon(cover, kPackPageTop + 40), "", 72));
    RectTransform* content = nullptr;
    packMenu->levelButtonsParent = AddList(cover, "Levels", kPackPageTop + 200, kLevelSize, content);
    packMenu->scrollableContent = content;
    // The margin counts twice, at the top and the bottom of the grid, 48 in all; it has to follow
    // `kGridMargin` if that changes.
    packMenu->gridMargins = 2 * kGridMargin;
    packMenu->levelButtonPrefab = MakeLevelButton;
    RectTransform* back =
        AddElement(cover, "BackButton", {-445, -(kPackPageTop + 40)}, Vec2(140), anchor::kTop);
    AddRaisedButton(back, theme::kBlue, "", "", Calls(packMenu, &LevelPackMenu::Hide));
    AddIcon(back, "arrow", {0, 7}, 80)->transform()->localRotation = Euler({0, 0, 180});
    return packMenu;
}

}  // namespace

void AddPackListPage(MainMenu& menu, RectTransform* page, float bottomMargin) {
    RectTransform* layer = AddKitLayer(page, bottomMargin);
    // The component sits on the page itself, while its widgets are on the scaled layer inside it.
    auto* list = page->gameObject()->AddComponent<LevelPackButtonsMenu>();
    Outlined(AddCaption(AddPageRibbon(layer, kListTop - 150), "Menu.Packs", 72));
    RectTransform* content = nullptr;
    list->packItemsParent = AddList(layer, "Packs", kListTop, kPackSize, content);
    list->scrollableContent = content;
    list->gridMargins = 2 * kGridMargin;
    list->packButtonPrefab = MakePackButton;
    // Built after the list on the same layer, so that the opened menu and its blocker lie over the
    // packs.
    list->packMenu = AddPackMenu(layer);
    menu.levelPacksMenu = list;
}

}  // namespace game
