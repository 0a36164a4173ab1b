/*
 * Builds the screen shown after a win and the one shown after a loss, and stores in the UIManager
 * the texts, buttons and groups that change from game to game. AddWinScreen lays down the rays and
 * the card, then the leaderboard, the buttons and the reward, and later elements are drawn over
 * earlier ones. Several pieces are alternatives that share one place, so the builders hide some of
 * them at the start and the rest depend on being switched or filled later. The button callbacks
 * hold the UIManager's address, so it must outlive both screens.
 */
#include "engine/ui/GridLayout.h"
#include "game/root/Rotate.h"
#include "game/scenes/Hud.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/TextEcho.h"

namespace game {
namespace {

const Vec2 kWideButton(620, 160);

constexpr Vec2 kLeaderboardRow(760, 88);
// The gap counts in the row pitch: 88 + 10 = 98 units from one row to the next.
constexpr float kLeaderboardSpacing = 10;
/// Four rows: the player's in the middle, with one whole row and half another above and below it.
constexpr float kLeaderboardRowsShown = 4;
/// Over the card's title.
constexpr float kLeaderboardHeight = 716;
constexpr float kLeaderboardButton = 110;

// Serves as the template for the leaderboard's rows: AddLeaderboard stores the function itself,
// and it builds one row under the given grid per call. The placement, name and points are left
// empty for whoever asks for the row.
GameObject* MakeLeaderboardRow(Transform* grid) {
    RectTransform* row = RectTransform::Create("Row", grid);
    row->sizeDelta = kLeaderboardRow;
    // Its own picture shows along its bottom, under the face.
    AddRounded(row, 36, Color::Rgb(0xC9CDE8));
    RectTransform* face = AddLayer(row, "face");
    // The face is 8 lower than the row and is moved up by 4, so their top edges still meet: for a
    // row of 88, the face reaches from -36 to 44 and the row from -44 to 44. The 8 units left at
    // the bottom are the visible rim.
    face->sizeDelta.y = -8;
    face->anchoredPosition.y = 4;
    AddRounded(face, 36, kWhite);

    AddText(AddElement(row, "Placement", {-318, 2}, {104, 68}), "", 40, theme::kInk);
    AddRounded(AddElement(AddElement(row, "frame", {-212, 2}, {78, 56}), "Picture", {0, 0}, {78, 56}), 12,
               kWhite);
    // The player's own flag; a prepared player's row takes its country's.
    AddImage(AddElement(row, "flag", {-212, 2}, {66, 44}), {"Sprites/flag_you"});
    Text* name = AddText(AddElement(row, "PlayerName", {-10, 2}, {300, 68}), "", 40, theme::kInk);
    name->alignment = HorizontalAlignment::Left;
    // A name is free text, so markup is turned off and a name holding tags is shown letter by
    // letter instead of being styled.
    name->richText = false;

    RectTransform* score = AddElement(row, "Score", {266, 2}, {200, 66});
    AddRounded(score, 33, theme::kInk);
    AddIcon(score, "star", {-66, 2}, 54);
    AddText(AddElement(score, "Points", {26, 0}, {124, 58}), "", 40);
    return row->gameObject();
}

void AddLeaderboard(UIManager& ui, Transform* screen) {
    // With a pitch of 98, the window is 4 * 98 = 392 high. It is centred on 716, so it covers 520
    // to 912, above the card, whose top edge is at 50 + 380 = 430.
    const float pitch = kLeaderboardRow.y + kLeaderboardSpacing;
    RectTransform* window = AddElement(screen, "Leaderboard", {0, kLeaderboardHeight},
                                       {kLeaderboardRow.x + 40, pitch * kLeaderboardRowsShown});
    // Without clipping, rows beyond the four in view would be drawn over the card and the rest of
    // the screen.
    window->clipsChildren = true;
    ui.leaderBoardParent = window->gameObject();

    // The grid has no height of its own and hangs from the window's top edge. With the pivot at
    // the top as well, a change of height extends it downwards and the first row keeps its place.
    RectTransform* grid = AddElement(window, "Grid", {0, 0}, {kLeaderboardRow.x, 0}, anchor::kTop);
    grid->pivot = anchor::kTop;
    auto* layout = grid->gameObject()->AddComponent<GridLayout>();
    layout->cellSize = kLeaderboardRow;
    layout->spacing = {0, kLeaderboardSpacing};
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->childAlignment = anchor::kTop;
    ui.leaderboardGrid = layout;
    ui.leaderboardItemPrefab = MakeLeaderboardRow;
    ui.leaderboard = Leaderboard::Shipped();

    // Folds the window away and brings it back, beside its lower corner.
    const Vec2 corner = Vec2(window->sizeDelta.x / 2, kLeaderboardHeight - window->sizeDelta.y / 2);
    AddRaisedButton(AddElement(screen, "LeaderboardButton", corner + Vec2(50, 20), Vec2(kLeaderboardButton)),
                    theme::kBlue, "trophy", "", Calls(&ui, &UIManager::ClickLeaderBoardButton));
}

// Lays a full star over an empty one and returns the transform of the full star, not of the icon
// below. With fillAmount at 0 only the empty star shows; raising it towards 1 uncovers the full
// one.
Transform* AddStarGauge(Transform* row, Vec2 offset, float size) {
    Image* fill =
        AddImage(AddLayer(AddIcon(row, "star_empty", offset, size)->transform(), "Fill"), {"Sprites/star"});
    fill->fillAmount = 0;
    return fill->transform();
}

// The icon's name serves for both the sprite and the element, so "crown" gives "crownBonus". The
// returned text sits on the same object that is switched off here, so activating the text's own
// object brings back number and icon together.
Text* AddBonus(Transform* group, const std::string& icon, float x) {
    RectTransform* bonus = AddElement(group, icon + "Bonus", {x, -225}, {190, 100});
    AddIcon(bonus, icon, {-140, 0}, 96);
    bonus->gameObject()->SetActive(false);
    return AddText(bonus, "", 72, theme::kInk);
}

/// In place of the star row while the paint mode pays for the win: the same stars, and the paint beside them.
void AddPaintEarned(UIManager& ui, Transform* group) {
    RectTransform* row = AddElement(group, "PaintEarned", {0, -30}, {700, 200});
    AddIcon(row, "star", {-250, 6}, 170);
    auto* stars = row->gameObject()->AddComponent<TextEcho>();
    // The star total is repeated from totalStarsTextwin, so AddReward has to create that text
    // before it calls AddPaintEarned.
    stars->source = ui.totalStarsTextwin;
    stars->echo = AddText(AddElement(row, "Stars", {-60, 0}, {220, 190}), "", 130, theme::kInk);
    AddIcon(row, "paint", {110, 8}, 160);
    ui.totalPaintTextWin = AddText(AddElement(row, "Paint", {270, 0}, {160, 190}), "", 130, kPaintPink);
    ui.PaintCountParent = row->gameObject();
    row->gameObject()->SetActive(false);
}

// The group is a point without size at the screen's centre, and the offsets below count from
// there. Some elements overlap on purpose of layout: the move count with the rating, the star row
// with the paint row and gauges, and BetterThan with the bonuses. Showing both sides of such a
// pair would print one over the other.
void AddReward(UIManager& ui, Transform* group) {
    ui.movesTextWin =
        AddCaption(AddElement(group, "MovesLeft", {0, 275}, {700, 80}), "Win.MovesLeft", 52, theme::kSoftInk);
    ui.nbMovesTextWin = AddText(AddElement(group, "NbMoves", {0, 160}, {500, 190}), "", 140, theme::kInk);
    ui.ratingTextwin = AddText(AddElement(group, "Rating", {0, 200}, {740, 180}), "", 120, theme::kOrange);

    ui.starsAppearParent = AddElement(group, "StarsEarned", {0, -30}, {500, 200});
    ui.StarIcon = AddIcon(ui.starsAppearParent, "star", {-110, 6}, 190)->gameObject();
    ui.totalStarsTextwin =
        AddText(AddElement(ui.starsAppearParent, "Total", {130, 0}, {260, 190}), "", 140, theme::kInk);
    AddPaintEarned(ui, group);
    ui.BetterThan = AddText(AddElement(group, "BetterThan", {0, -225}, {680, 130}), "", 48, theme::kSoftInk);
    ui.BetterThan->wrap = true;

    // What a win pays in coin mode.
    RectTransform* gauges = AddElement(group, "Stars", {0, -40}, {700, 240});
    gauges->gameObject()->SetActive(false);
    ui.star1Unlocked = AddStarGauge(gauges, {-220, -15}, 180);
    ui.star2Unlocked = AddStarGauge(gauges, {0, 10}, 220);
    ui.star3Unlocked = AddStarGauge(gauges, {220, -15}, 180);
    ui.crownBonus = AddBonus(group, "crown", -130);
    ui.coinBonus = AddBonus(group, "coin", 240);
}

// The video button that multiplies the stars and the one for a new skin have the same position and
// size, and neither is switched off here, so only one of them can be usable at a time.
void AddWinButtons(UIManager& ui, Transform* screen) {
    RectTransform* multiply = AddElement(screen, "DoubleStarsButton", {0, -470}, kWideButton);
    ui.buttonDoubleStars =
        AddVideoButton(multiply, theme::kPurple, "", Calls(&ui, &UIManager::ClickButtonDoubleStars));
    AddIcon(multiply, "star", {-20, 9}, 96);
    ui.buttonDoubleStarsText = AddText(AddElement(multiply, "Multiplier", {120, 7}, {170, 120}), "x5", 84);
    // The video doubles the paint of the win too.
    RectTransform* paint = AddElement(multiply, "PaintX2", {-10, 0}, Vec2(120), anchor::kTopRight);
    AddImage(paint, {"Sprites/circle"}, kPaintPink);
    AddIcon(paint, "paint", {0, 6}, 90);
    ui.PaintX2Parent = paint->gameObject();
    paint->gameObject()->SetActive(false);
    ui.buttonNewSkin =
        AddVideoButton(AddElement(screen, "NewSkinButton", {0, -470}, kWideButton), theme::kPurple,
                       "Win.NewSkin", Calls(&ui, &UIManager::ClickButtonNewSkin));

    // Playing the level again is the lesser choice: a small button beside Next.
    RectTransform* row = AddElement(screen, "ButtonRow", {0, -660}, kWideButton);
    // Both buttons together fill the width of one wide button, 620. Replay is 150 wide and centred
    // on -235, so it covers -310 to -160. Next gets 620 - 150 - 24 = 446, is centred on 87 and
    // covers -136 to 310, which leaves the gap of 24.
    const Vec2 replay(150, kWideButton.y);
    AddRaisedButton(AddElement(row, "RestartOnWin", {(replay.x - kWideButton.x) / 2, 0}, replay),
                    theme::kBlue, "restart", "", Calls(&ui, &UIManager::ClickButtonRestartOnWin));
    const Vec2 next(kWideButton.x - replay.x - 24, kWideButton.y);
    ui.buttonNext = AddElement(row, "NextButton", {(kWideButton.x - next.x) / 2, 0}, next);
    AddRaisedButton(ui.buttonNext->AsRect(), theme::kGreen, "", "Generic.Next",
                    Calls(&ui, &UIManager::ClickButtonNext));
    ui.buttonHome = AddElement(screen, "HomeOnWin", {0, 0}, kWideButton);
    AddRaisedButton(ui.buttonHome->AsRect(), theme::kGreen, "home", "Generic.Home",
                    Calls(&ui, &UIManager::ClickButtonHome));
    ui.buttonHome->gameObject()->SetActive(false);
}

}  // namespace

// Everything hangs from one screen object, so its CanvasGroup acts on the card, leaderboard,
// buttons and reward together.
void AddWinScreen(UIManager& ui) {
    RectTransform* screen = AddDimmedScreen(ui.transform(), "MenuWin");
    ui.menuWin = screen->gameObject();
    ui.menuWin->AddComponent<CanvasGroup>();
    AddIcon(screen, "rays", {0, 120}, 1500, kWhite.WithAlpha(0.16f))
        ->gameObject()
        ->AddComponent<Rotate>()
        ->eulerAngles = {0, 0, -10};
    AddCaption(AddCardWithTitle(AddElement(screen, "Card", {0, 50}, {860, 760}), theme::kBlue), "Win.Title",
               76);
    AddLeaderboard(ui, screen);
    AddWinButtons(ui, screen);
    // Last, so that its stars fly over everything else.
    AddReward(ui, AddElement(screen, "StarGrp", {0, 0}, {0, 0}));
}

void AddGameOverScreen(UIManager& ui) {
    RectTransform* screen = AddDimmedScreen(ui.transform(), "MenuGameOver");
    ui.menuGameOver = screen->gameObject();
    RectTransform* card = AddElement(screen, "Card", {0, 190}, {860, 680});
    // The title is plain text and starts empty because the reason for the loss differs; the win
    // title has a fixed caption key instead.
    ui.gameOverMenuReason = AddText(AddCardWithTitle(card, theme::kRed), "", 76);
    ui.textPercentPlayerWon =
        AddText(AddElement(card, "Percent", {0, 110}, {600, 240}), "", 180, theme::kInk);
    AddCaption(AddElement(card, "PercentCaption", {0, -50}, {740, 130}), "GameOver.PlayersWon", 50,
               theme::kInk)
        ->wrap = true;
    ui.betterThanGO = AddText(AddElement(card, "BetterThan", {0, -215}, {720, 130}), "", 46, theme::kSoftInk);
    ui.betterThanGO->wrap = true;
    // Scaling shrinks the box along with the letters: size 46 appears as about 41, and the 720
    // wide box takes up 648.
    ui.betterThanGO->transform()->localScale = Vec3(0.9f);

    ui.buttonSkipOnLose =
        AddVideoButton(AddElement(screen, "SkipButton", {0, -290}, kWideButton), theme::kPurple,
                       "GameOver.Skip", Calls(&ui, &UIManager::ClickButtonSkip));
    AddRaisedButton(AddElement(screen, "RestartButton", {0, -480}, kWideButton), theme::kGreen, "restart",
                    "Generic.Retry", Calls(&ui, &UIManager::ClickButtonRestartAfterLose));
    AddRaisedButton(AddElement(screen, "HomeOnLose", {0, -665}, {140, 148}), theme::kBlue, "home", "",
                    Calls(&ui, &UIManager::ClickButtonHome));
}

}  // namespace game
