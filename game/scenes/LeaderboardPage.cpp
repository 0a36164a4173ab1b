/*
 * Lays out the leaderboard page and the popup for typing a name. `AddLeaderboardPage` puts the
 * `LeaderboardMenu` on the page and has `AddList` build a scrolling list with a header and a fixed
 * set of rows. The rows are made once, empty and hidden, and pushed into `listItems` from top to
 * bottom, to be filled and shown later. No layout component places them, so `AddRow` and the
 * list's height must use the same measures.
 */
#include "game/scenes/LeaderboardPage.h"

#include "game/scenes/UiKit.h"

namespace game {
namespace {

constexpr int kRows = 11;
const Vec2 kRowSize(960, 104);
constexpr float kBetweenRows = 12;
/// Clear of the menu's top bar, and of the raised tab of the tab bar under the page.
constexpr float kListTop = 250;
constexpr float kListBottom = 90;
/// Above the rows, inside the list: what scrolls away when the page goes to its bottom.
constexpr float kHeaderHeight = 310;
constexpr Color kRowEdge = Color::Rgb(0xC9CDE8);
constexpr Color kPlayerRow = Color::Rgb(0xFFC839);
constexpr Color kPlayerRowEdge = Color::Rgb(0xF88E29);

GameObject* AddBack(RectTransform* row, std::string name, Color face, Color edge) {
    RectTransform* back = AddLayer(row, std::move(name));
    AddRounded(back, 44, edge);
    RectTransform* top = AddLayer(back, "Face");
    // The face is 9 shorter than the edge and 4.5 higher, so their tops meet and 9 units of edge
    // show underneath.
    top->sizeDelta.y = -9;
    top->anchoredPosition.y = 4.5f;
    AddRounded(top, 44, face);
    return back->gameObject();
}

LeaderboardItem* AddRow(RectTransform* list, int index) {
    // Measured from the top of the list to the row's centre: row 0 is at -(310 + 52) = -362 and
    // row 1, 116 further down, at -478.
    const float y = -(kHeaderHeight + index * (kRowSize.y + kBetweenRows) + kRowSize.y / 2);
    RectTransform* row = AddElement(list, Concat("Row", index), {0, y}, kRowSize, anchor::kTop);
    auto* item = row->gameObject()->AddComponent<LeaderboardItem>();
    item->backNPC = AddBack(row, "BackNPC", kWhite, kRowEdge);
    item->backPlayer = AddBack(row, "BackPlayer", kPlayerRow, kPlayerRowEdge);

    item->textRank = AddText(AddElement(row, "Rank", {-405, 3}, {130, 80}), "", 48, theme::kInk);
    AddRounded(AddElement(row, "FlagFrame", {-285, 3}, {96, 68}), 12, kWhite);
    item->flag = AddImage(AddElement(row, "Flag", {-285, 3}, {86, 58}), {"Sprites/flag_you"});
    item->textName = AddText(AddElement(row, "Name", {-40, 3}, {360, 80}), "", 46, theme::kInk);
    item->textName->alignment = HorizontalAlignment::Left;
    // Names can be typed by players; any markup in one shows as plain characters instead of
    // styling the row.
    item->textName->richText = false;

    RectTransform* edit = AddElement(row, "EditName", {186, 3}, Vec2(78));
    item->editable = AddRounded(edit, 39, theme::kBlue);
    AddIcon(edit, "pencil", {0, 0}, 54);
    AddButton(edit, item, Calls(item, &LeaderboardItem::OpenEditNamePopup));

    RectTransform* score = AddElement(row, "Score", {360, 3}, {200, 74});
    AddRounded(score, 37, theme::kInk);
    AddIcon(score, "star", {-68, 2}, 58);
    item->textScore = AddText(AddElement(score, "Points", {28, 0}, {130, 62}), "", 42);
    // Shown once there is someone to show.
    row->gameObject()->SetActive(false);
    return item;
}

ScrollRect* AddList(RectTransform* page, LeaderboardMenu& menu) {
    RectTransform* view = RectTransform::Create("LeaderboardScroll", page);
    view->anchorMin = {0.5f, 0};
    view->anchorMax = {0.5f, 1};
    // The anchors stretch the view with the page, less 340 units; moving it down by 80 turns that
    // into 250 free above and 90 below. On a page 1600 high the view runs from 550 to -710 about
    // the centre.
    view->sizeDelta = {1000, -(kListTop + kListBottom)};
    view->anchoredPosition = {0, (kListBottom - kListTop) / 2};
    // Invisible, but it takes presses, so a drag can start in the gaps between rows.
    AddImage(view, {}, kClear)->raycastTarget = true;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->inertia = false;

    // 310 + 11 * 116 = 1586, which keeps one gap free under the last row.
    const float listHeight = kHeaderHeight + kRows * (kRowSize.y + kBetweenRows);
    RectTransform* list = AddElement(view, "List", {0, 0}, {1000, listHeight}, anchor::kTop);
    list->pivot = anchor::kTop;
    scroll->content = list;
    AddImage(AddElement(list, "Trophy", {0, -100}, Vec2(170), anchor::kTop), {"Sprites/trophy_gold"});
    Outlined(AddCaption(AddElement(list, "LeaderboardTitle", {0, -245}, {700, 96}, anchor::kTop),
                        "Menu.Ranking", 72));
    for (int row = 0; row < kRows; ++row) menu.listItems.push_back(AddRow(list, row));
    return scroll;
}

}  // namespace

EnterYourNamePopup* AddEnterYourNamePopup(Transform* canvas) {
    RectTransform* screen = AddDimmedScreen(canvas, "EnterYourNamePopup");
    auto* popup = screen->gameObject()->AddComponent<EnterYourNamePopup>();
    popup->background = screen->gameObject()->GetComponent<Image>();
    popup->popup = AddElement(screen, "Card", {0, 80}, {860, 580});
    popup->text = AddText(AddCardWithTitle(popup->popup, theme::kBlue), "", 70);

    RectTransform* box = AddElement(popup->popup, "NameBox", {0, 30}, {700, 150});
    AddRounded(box, 40, theme::kPale);
    Text* typed = AddText(AddElement(box, "Typed", {0, 0}, {620, 110}), "", 66, theme::kInk);
    typed->alignment = HorizontalAlignment::Left;
    typed->richText = false;
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = typed;
    // The typed text covers less than the box, so the box itself takes the tap that starts the
    // typing. `AddRounded` has to come first, as it adds this `Image`.
    box->gameObject()->GetComponent<Image>()->raycastTarget = true;
    popup->playerNameInputField = field;

    AddRaisedButton(AddElement(popup->popup, "NameOk", {0, -170}, {560, 160}), theme::kGreen, "",
                    "Generic.Ok", [target = Ref(popup)] {
                        if (target) target->Hide(true);
                    });
    return popup;
}

LeaderboardMenu* AddLeaderboardPage(RectTransform* page) {
    auto* menu = page->gameObject()->AddComponent<LeaderboardMenu>();
    menu->scrollView = AddList(page, *menu);
    return menu;
}

}  // namespace game
