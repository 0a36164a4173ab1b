/*
 * Builds the shop page from a fixed table of packs, with one card in a scrolling grid for each
 * row. `AddShopPage` makes the page and the grid and calls `AddPack`, which copies a row's price
 * and amounts into a `PackPurchaseButton` and gives it the widgets to work on. The texts for name,
 * price and amounts start blank, so that component has to fill them before a card reads properly.
 */
#include "game/meta/IAPShop.h"
#include "game/meta/PackPurchaseButton.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

// In the kit's units.
constexpr float kListTop = 420;
constexpr float kListBottom = 30;
const Vec2 kCardSize(480, 560);
const Vec2 kSpacing(40, 40);
constexpr int kColumns = 2;
constexpr float kBetweenBoosters = 140;

// The table fills these by position, so a field added or moved here shifts the meaning of its
// rows. The price is in coins and is 0 for videos; the amounts are what the pack gives.
struct PackArt {
    const char* name;
    bool video;
    int price;
    int coins, bombs, colors, moves;
};

/// What the shop sells. Videos give a little; coins buy boosters in bulk.
constexpr PackArt kPacks[] = {
    {"CoinsForVideo", true, 0, 50, 0, 0, 0}, {"HelpForVideo", true, 0, 0, 1, 1, 1},
    {"MovesForVideo", true, 0, 30, 0, 0, 1}, {"Bombs", false, 150, 0, 3, 0, 0},
    {"Colors", false, 150, 0, 0, 3, 0},      {"Moves", false, 120, 0, 0, 0, 3},
    {"Bundle", false, 500, 0, 5, 5, 5},
};

/// A booster of the pack: its picture and, when the boosters are shown, its amount.
void AddBooster(RectTransform* card, const char* sprite, Vec2 at, Ref<Image>& icon, Ref<Text>& amount) {
    icon = AddIcon(card, sprite, at + Vec2(0, 40), 120);
    icon->gameObject()->SetActive(false);
    amount =
        Outlined(AddText(AddElement(card, Concat(sprite, "Amount"), at - Vec2(0, 40), {140, 70}), "", 54));
    amount->gameObject()->SetActive(false);
}

void AddPack(Transform* grid, const PackArt& art) {
    RectTransform* card = AddElement(grid, Concat("Pack", art.name), {0, 0}, kCardSize);
    AddRounded(card, 60, kWhite);
    auto* pack = card->gameObject()->AddComponent<PackPurchaseButton>();
    // The video packs share one product ID, so `packName` is what tells them apart.
    pack->productID = art.video ? PackPurchaseButton::kVideoProduct : art.name;
    pack->packName = art.name;
    pack->payInCoins = !art.video;
    pack->packCoinPrice = art.price;
    pack->currencyAmount = art.coins;
    pack->bombAmount = art.bombs;
    pack->colorAmount = art.colors;
    pack->movesUpAmount = art.moves;

    pack->packNameText = AddText(AddElement(card, "Name", {0, 210}, {430, 90}), "", 56, theme::kInk);
    if (art.coins > 0) {
        // Coins move up only when boosters need the room below: `MovesForVideo` has its coins at
        // 130 and its booster at -40, while `CoinsForVideo` has coins alone at 40.
        const float y = art.bombs + art.colors + art.moves > 0 ? 130 : 40;
        AddIcon(card, "coin", {-70, y}, 110);
        pack->currencyAmountText =
            AddText(AddElement(card, "Coins", {60, y}, {180, 90}), "", 72, theme::kOrange);
    }
    // Only the boosters that the pack holds, side by side in the middle of the card.
    const float y = art.coins > 0 ? -40 : 0;
    struct Booster {
        int amount;
        const char* sprite;
        Ref<Image>* icon;
        Ref<Text>* text;
    };
    const Booster boosters[] = {
        {art.bombs, "booster_bomb", &pack->bombIcon, &pack->bombAmountText},
        {art.colors, "booster_rainbow", &pack->colorBombIcon, &pack->colorBombAmountText},
        {art.moves, "booster_moves", &pack->moreMovesIcon, &pack->moreMovesAmountText}};
    const auto held =
        static_cast<float>(std::ranges::count_if(boosters, [](const Booster& b) { return b.amount > 0; }));
    // Centres the row: one booster stands at 0, two would stand at -70 and 70, and the three of
    // `Bundle` stand at -140, 0 and 140. The count is a float so that the half is not cut off.
    // Fields of boosters not held stay unset.
    float x = -(held - 1) / 2 * kBetweenBoosters;
    for (const Booster& booster : boosters) {
        if (booster.amount <= 0) continue;
        AddBooster(card, booster.sprite, {x, y}, *booster.icon, *booster.text);
        x += kBetweenBoosters;
    }

    const Vec2 buttonPlace(0, -190), buttonSize(400, 140);
    // Both buttons are built on one spot, so only one of them may be active at a time.
    RectTransform* coins = AddElement(card, "PayInCoins", buttonPlace, buttonSize);
    AddRaisedButton(coins, theme::kGreen, "coin", "", Calls(pack, &PackPurchaseButton::PayWithCoins));
    pack->packPriceTextCoin = Outlined(AddText(AddCaptionArea(coins), "", 62));
    pack->payInCoinsButton = coins->gameObject();
    pack->payButton = AddVideoButton(AddElement(card, "PayWithVideo", buttonPlace, buttonSize),
                                     theme::kPurple, "Shop.Free", Calls(pack, &PackPurchaseButton::OnClick))
                          ->gameObject();
}

}  // namespace

void AddShopPage(MainMenu& menu, RectTransform* page, float bottomMargin) {
    RectTransform* layer = AddKitLayer(page, bottomMargin);
    auto* shop = page->gameObject()->AddComponent<IAPShop>();
    Outlined(AddCaption(AddPageRibbon(layer, kListTop - 150), "Menu.Shop", 72));
    RectTransform* content = nullptr;
    GridLayout* grid =
        AddScrollingGrid(layer, "Packs", {kListTop, kListBottom}, kSpacing.y / 2, kColumns, content);
    grid->cellSize = kCardSize;
    grid->spacing = kSpacing;
    // Rounds up, so that a last row that is not full still counts: seven packs in two columns give
    // (7 + 2 - 1) / 2 = 4 rows, and a height of 4 * 600 + 40 = 2440. `content` was set by
    // `AddScrollingGrid` through its last argument.
    const int rows = static_cast<int>(std::ssize(kPacks) + kColumns - 1) / kColumns;
    content->sizeDelta.y = rows * (kCardSize.y + kSpacing.y) + kSpacing.y;
    Transform* cells = grid->transform();
    for (const PackArt& art : kPacks) AddPack(cells, art);
    shop->buttonsParent = cells;
    menu.iapShop = shop;
}

}  // namespace game
