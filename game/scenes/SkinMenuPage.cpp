/*
 * Builds the skin page: a header with two tab buttons, a bank counter, and one scrolling list each
 * for cube skins and board skins. Each list gets a single template item, stored as the tab's
 * `prefabSkinItem`. An item is made in two steps: AddItem lays out what both kinds share, then a
 * preview function adds the kind's own picture and dresses the lock that AddItem left bare. The
 * second step relies on fields set by the first, so the order matters.
 */
#include "engine/ui/ModelView.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/BalanceCounters.h"
#include "game/meta/BoardSkinItem.h"
#include "game/meta/CubeSkinItem.h"
#include "game/meta/SkinMenu.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

/// From the top and the bottom of the page.
constexpr float kTabsTop = 440;
constexpr float kTabsBottom = 40;
const Vec2 kItemSize(960, 290);
// Negative is down: the first item starts 24 below the top of the content.
constexpr float kItemTop = -24;
constexpr float kBetweenItems = 36;
/// The right-hand column of an item, for its name and its button.
constexpr float kColumn = 215;
// Centred on kColumn, a button runs from x = 0 to 430, which leaves 50 to the card's right edge at
// 480.
const Vec2 kButtonSize(430, 130);
constexpr Color kChosen = Color::Rgb(0xD8F6E6);
/// The four preview colours, one of each of the first zone's.
constexpr std::uint32_t kPreviewColors[] = {0xFF5672, 0x3584FF, 0xFFCB2E, 0x2FD49A};
/// Turned to show a top and two sides, as the board's camera sees a cube.
const Vec3 kPreviewTurn(-30, 32, 0);
constexpr float kPreviewCube = 78;
constexpr float kBetweenPreviews = 112;

// Hands back the face and the caption through the reference parameters, because the header
// recolours and relabels them later; the caption is empty until then.
RectTransform* AddHeaderButton(Transform* header, std::string name, float x, Action onClick, Image*& face,
                               Text*& caption) {
    RectTransform* button = AddElement(header, std::move(name), {x, 0}, {450, 124});
    face = AddRounded(button, 62, kWhite);
    caption = Outlined(AddText(AddElement(button, "Caption", {0, 0}, {400, 100}), "", 60));
    AddButton(button, nullptr, std::move(onClick));
    return button;
}

SkinHeaderButtons* AddHeader(RectTransform* page, SkinMenu* menu) {
    RectTransform* header = AddElement(page, "SkinHeader", {0, -230}, {960, 124}, anchor::kTop);
    auto* buttons = header->gameObject()->AddComponent<SkinHeaderButtons>();
    buttons->m_SelectedColor = theme::kBlue;
    buttons->m_DefaultColor = theme::kGlass;
    // Both calls below write to these two variables, so the first button's pointers must be copied
    // out before the second call overwrites them.
    Image* face = nullptr;
    Text* caption = nullptr;
    AddHeaderButton(header, "CubeTabButton", -240, Calls(menu, &SkinMenu::OnCubeTabSelected), face, caption);
    buttons->m_CubeHeaderButtonImg = face;
    buttons->m_CubeHeaderButtonText = caption;
    AddHeaderButton(header, "BoardTabButton", 240, Calls(menu, &SkinMenu::OnGroundTabSelected), face,
                    caption);
    buttons->m_BoardHeaderButtonImg = face;
    buttons->m_BoardHeaderButtonText = caption;
    return buttons;
}

// Placed between the header and the lists: 96 high around -365, it ends 413 below the top, and the
// lists begin at 440.
void AddBank(RectTransform* page) {
    RectTransform* bank = AddElement(page, "SkinBank", {0, -365}, {280, 96}, anchor::kTop);
    AddRounded(bank, 48, theme::kGlass);
    AddIcon(bank, "star", {-88, 0}, 80)->gameObject()->AddComponent<StarCrownReplacer>();
    auto* counter = bank->gameObject()->AddComponent<BankCounter>();
    counter->Text = AddText(AddElement(bank, "Amount", {36, 0}, {170, 80}), "", 54);
}

/// A tab's scrolling list under the header, with its template item at the top.
template <class Tab>
Tab* AddTab(RectTransform* page, std::string name) {
    RectTransform* viewport = AddElement(page, std::move(name), {0, 0}, {0, 0});
    viewport->anchorMin = {0, 0};
    viewport->anchorMax = {1, 1};
    // With the anchors on the page's corners, this is the size relative to the page: 480 less in
    // height. Shifting the centre by (40 - 440) / 2 = -200 then puts the top edge 440 below the
    // page's top and the bottom edge 40 above its bottom.
    viewport->sizeDelta = {-60, -(kTabsTop + kTabsBottom)};
    viewport->anchoredPosition = {0, (kTabsBottom - kTabsTop) / 2};
    // Invisible, but it takes touches, so a drag that starts in a gap between items still lands on
    // the list.
    AddImage(viewport, {}, kClear)->raycastTarget = true;
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("Content", viewport);
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    // Pinned and pivoted at the top edge, so added height extends downwards and the first item
    // stays where it is. The height starts at zero.
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    scroll->content = content;

    auto* tab = viewport->gameObject()->AddComponent<Tab>();
    tab->scroll = scroll;
    tab->scrollableContent = content;
    tab->spaceBetweenItems = kBetweenItems;
    return tab;
}

/// What every item has: its card, its name, its three buttons, its chosen mark, its locked look over
/// `preview`, and a star bar when stars earn it.
template <class Item>
Item* AddItem(SkinTab& tab, SkinMenu* menu, const Rect& preview, bool earnedByStars) {
    RectTransform* card =
        AddElement(tab.scrollableContent, "SkinItem", {0, kItemTop}, kItemSize, anchor::kTop);
    // With the pivot on the top edge, the item's y is the place of its top, which is what kItemTop
    // means.
    card->pivot = {0.5f, 1};
    auto* item = card->gameObject()->AddComponent<Item>();
    item->rectTranform = card;
    item->menu = menu;
    item->background = AddRounded(card, 56, kWhite);
    item->colorSelected = kChosen;
    item->textName = AddText(AddElement(card, "Name", {kColumn, 72}, {440, 84}), "", 58, theme::kInk);

    // The three buttons, the chosen mark and the star bar or chest hint all share this one spot,
    // so an item reads properly only with one of them showing. Nothing is hidden here.
    const Vec2 buttonPlace(kColumn, -50);
    // The three buttons are made with a null action: the template stands for no particular skin,
    // so no tap is bound here.
    item->buttonSelect = AddRaisedButton(AddElement(card, "SelectButton", buttonPlace, kButtonSize),
                                         theme::kGreen, "", "Skin.Select", nullptr)
                             ->gameObject();
    item->buttonUnlock = AddVideoButton(AddElement(card, "UnlockButton", buttonPlace, kButtonSize),
                                        theme::kPurple, "Generic.Unlock", nullptr)
                             ->gameObject();
    item->buttonSelectWithRV =
        AddVideoButton(AddElement(card, "SelectWithVideoButton", buttonPlace, kButtonSize), theme::kGreen,
                       "Skin.Select", nullptr)
            ->gameObject();

    RectTransform* chosen = AddElement(card, "Selected", buttonPlace, kButtonSize);
    AddIcon(chosen, "circle", {-150, 0}, 96, theme::kGreen);
    AddIcon(chosen, "check", {-150, 0}, 56);
    AddCaption(AddElement(chosen, "Caption", {50, 0}, {300, 100}), "Skin.Selected", 54, theme::kGreen);
    item->iconSelected = chosen->gameObject();

    // Without stars, `starfill`, `textStar` and `starBar` are left unassigned, so code that
    // handles both kinds of item must not count on them.
    if (earnedByStars) {
        RectTransform* bar = AddElement(card, "StarBar", buttonPlace, {kButtonSize.x, 92});
        AddRounded(bar, 46, theme::kPale);
        // Inset by 8 in a bar of radius 46, hence 38 for parallel edges.
        item->starfill = AddRounded(AddLayer(bar, "Fill")->Stretch(Vec2(8)), 38, theme::kGold);
        AddIcon(bar, "star", {-kButtonSize.x / 2 + 46, 0}, 92)
            ->gameObject()
            ->AddComponent<StarCrownReplacer>();
        item->textStar = AddText(AddElement(bar, "StarsToGo", {20, 0}, {220, 80}), "", 54, theme::kInk);
        item->starBar = bar->gameObject();
    }

    // Made after the buttons, and given only a place and a size; its plate and lock icon come from
    // the preview functions.
    RectTransform* locked = AddElement(card, "Locked", preview.min, preview.size);
    item->lockedSkinsHolder = locked->gameObject();
    // Subtracting the preview's place turns a card position into one relative to the lock: 215 -
    // (-222) = 437 across, which lands on the button column again.
    if (!earnedByStars) {
        // Where a locked one is won, in the place of the buttons: the chests of the treasure room. It goes
        // with the lock, which shows exactly while the skin is not owned.
        RectTransform* won = AddElement(locked, "WonInChests", buttonPlace - preview.min, kButtonSize);
        AddIcon(won, "key", {-kButtonSize.x / 2 + 46, 0}, 80, theme::kGold);
        AddCaption(AddElement(won, "Caption", {40, 0}, {kButtonSize.x - 90, kButtonSize.y}),
                   "Skin.FromChests", 40, theme::kSoftInk)
            ->wrap = true;
    }
    return item;
}

// `min` is used as the centre of the area, not as a corner, because it goes to AddElement as the
// position. The same holds for kBoardPreview.
const Rect kCubePreview{{-222, 0}, {470, 250}};

void AddCubePreviews(CubeSkinItem& item) {
    RectTransform* area = AddElement(item.rectTranform, "Preview", kCubePreview.min, kCubePreview.size);
    area->gameObject()->AddComponent<ModelView>();
    // Pointers to the item's four separate fields, so that the loop can fill them by index.
    Ref<MeshRenderer>* placeholders[] = {&item.skin1, &item.skin2, &item.skin3, &item.skin4};
    for (int i = 0; i < 4; ++i) {
        Transform* holder = GameObject::Create(Concat("Cube", i + 1), area)->transform();
        // Centres the row of four: x is -168, -56, 56 and 168. The size and the turn sit on the
        // holder, so the cube inside it keeps a plain transform of its own.
        holder->SetLocalPosition({(i - 1.5f) * kBetweenPreviews, -6, 0});
        holder->localRotation = Euler(kPreviewTurn);
        holder->localScale = Vec3(kPreviewCube);
        MeshRenderer* placeholder =
            MeshRenderer::Create(Concat("skin", i + 1), holder, MeshShape::BevelledCube,
                                 Material::Lit(Color::Rgb(kPreviewColors[i]), 0.6f));
        ModelView::SetLayer(*placeholder->gameObject());
        *placeholders[i] = placeholder;
    }
    RectTransform* locked = item.lockedSkinsHolder->transform()->AsRect();
    AddRounded(locked, 48, theme::kPale);
    AddIcon(locked, "lock", {0, 0}, 120, theme::kLocked);
}

const Rect kBoardPreview{{-222, 0}, {390, 260}};

// Needs an item fresh from AddItem, whose lock still hangs on the card.
void AddBoardPreview(BoardSkinItem& item) {
    RectTransform* area = AddElement(item.rectTranform, "Preview", kBoardPreview.min, kBoardPreview.size);
    item.m_PreviewBoardSkin = area->gameObject()->AddComponent<UiPreviewBoardSkin>();
    item.m_PreviewBoardSkin->m_Image = AddImage(area, {});
    // In front of the picture, which shows through it.
    RectTransform* locked = item.lockedSkinsHolder->transform()->AsRect();
    // The preview was added after the lock and would cover it; as a child of the preview the lock
    // is drawn over the picture. Both have the same centre and size, so a zero position keeps it
    // in place, and the chest hint inside it stays on the button column.
    locked->SetParent(area);
    locked->anchoredPosition = Vec2(0);
    AddRounded(locked, 40, theme::kInk.WithAlpha(0.45f));
    AddIcon(locked, "lock", {0, 0}, 110);
}

}  // namespace

// The menu component is created before anything else because the header's actions and both
// templates keep a pointer to it. Each tab must exist before its item, which is placed in the
// tab's scrolling content.
SkinMenu* AddSkinMenu(RectTransform* page) {
    auto* menu = page->gameObject()->AddComponent<SkinMenu>();
    menu->m_SkinHeaderButtons = AddHeader(page, menu);
    AddBank(page);

    auto* cubes = AddTab<CubeSkinTab>(page, "CubeSkins");
    auto* cubeItem = AddItem<CubeSkinItem>(*cubes, menu, kCubePreview, true);
    AddCubePreviews(*cubeItem);
    cubes->prefabSkinItem = cubeItem;
    menu->m_CubeSkin = cubes;

    auto* boards = AddTab<BoardSkinTab>(page, "BoardSkins");
    // Board skins come from chests, not stars: a locked one has no bar to fill.
    auto* boardItem = AddItem<BoardSkinItem>(*boards, menu, kBoardPreview, false);
    AddBoardPreview(*boardItem);
    boards->prefabSkinItem = boardItem;
    menu->m_BoardSkin = boards;
    return menu;
}

}  // namespace game
