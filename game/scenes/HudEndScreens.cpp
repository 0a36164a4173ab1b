#include "game/root/Rotate.h"
#include "game/scenes/Hud.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/TextEcho.h"

namespace game {
namespace {

const Vec2 kWideButton(620, 160);

RectTransform* AddPlayerRow(Transform* screen) {
    RectTransform* row = AddElement(screen, "PlayerRow", {0, 610}, {760, 130});
    AddRounded(row, 65, theme::kGold);
    Text* name = AddText(AddElement(row, "PlayerName", {-130, 0}, {380, 100}), "", 60, theme::kInk);
    name->alignment = HorizontalAlignment::Left;
    name->richText = false;

    RectTransform* score = AddElement(row, "Score", {225, 0}, {270, 96});
    AddRounded(score, 48, theme::kInk);
    AddIcon(score, "star", {-88, 2}, 76);
    AddText(AddElement(score, "Score", {34, 0}, {160, 84}), "", 56);
    return row;
}

Transform* AddStarGauge(Transform* row, Vec2 offset, float size) {
    Image* fill =
        AddImage(AddLayer(AddIcon(row, "star_empty", offset, size)->transform(), "Fill"), {"Sprites/star"});
    fill->fillAmount = 0;
    return fill->transform();
}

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
    stars->source = ui.totalStarsTextwin;
    stars->echo = AddText(AddElement(row, "Stars", {-60, 0}, {220, 190}), "", 130, theme::kInk);
    AddIcon(row, "paint", {110, 8}, 160);
    ui.totalPaintTextWin = AddText(AddElement(row, "Paint", {270, 0}, {160, 190}), "", 130, kPaintPink);
    ui.PaintCountParent = row->gameObject();
    row->gameObject()->SetActive(false);
}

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
    ui.leaderboardPlayerUIItem = AddPlayerRow(screen);
    AddWinButtons(ui, screen);
    // Last, so that its stars fly over everything else.
    AddReward(ui, AddElement(screen, "StarGrp", {0, 0}, {0, 0}));
}

void AddGameOverScreen(UIManager& ui) {
    RectTransform* screen = AddDimmedScreen(ui.transform(), "MenuGameOver");
    ui.menuGameOver = screen->gameObject();
    RectTransform* card = AddElement(screen, "Card", {0, 190}, {860, 680});
    ui.gameOverMenuReason = AddText(AddCardWithTitle(card, theme::kRed), "", 76);
    ui.textPercentPlayerWon =
        AddText(AddElement(card, "Percent", {0, 110}, {600, 240}), "", 180, theme::kInk);
    AddCaption(AddElement(card, "PercentCaption", {0, -50}, {740, 130}), "GameOver.PlayersWon", 50,
               theme::kInk)
        ->wrap = true;
    ui.betterThanGO = AddText(AddElement(card, "BetterThan", {0, -215}, {720, 130}), "", 46, theme::kSoftInk);
    ui.betterThanGO->wrap = true;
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
