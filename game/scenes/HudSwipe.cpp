#include "game/scenes/HudSwipe.h"
#include "engine/ui/GridLayout.h"
#include "game/root/Rotate.h"
#include "game/root/Translator.h"
#include "game/root/U.h"
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

const Vec2 kObjectiveSize(130, 150);
constexpr float kObjectiveSpacing = 16;
const Vec2 kGoalsPanelSize(640, 230);
constexpr float kGoalsPanelTop = -150;
/// The moves counter and its offer go below the goals panel.
constexpr float kMovesDrop = 90;
const Vec2 kWideButton(620, 160);
/// Dark enough under the white counts when the goals stand large over the board's pale cells.
constexpr Color kObjectiveBack = Color::Rgb(0x1C1E45, 0.75f);

/// A cube seen from above: its colour, with a darker rim.
void AddCubeIcon(Transform* objective, Color color) {
    RectTransform* icon = AddElement(objective, "Icon", {0, 24}, Vec2(74));
    AddRounded(icon, 18, Lerp(color, kBlack, 0.3f));
    AddRounded(AddElement(icon, "Face", {0, 4}, Vec2(62)), 15, color);
}

RectTransform* AddObjective(Transform* items, std::string name, Color color, bool isTotal) {
    RectTransform* objective = AddElement(items, std::move(name), {0, 0}, kObjectiveSize);
    if (!isTotal) {
        // Behind everything else of the objective: the burst of a colour that is done.
        Image* burst = AddIcon(objective, "rays", {0, 0}, 220, color.WithAlpha(0.8f));
        burst->gameObject()->name = "GoalFX";
        burst->gameObject()->AddComponent<Rotate>()->eulerAngles = {0, 0, -90};
        burst->gameObject()->SetActive(false);
    }
    AddRounded(AddLayer(objective, "Back"), 34, kObjectiveBack);
    if (isTotal) {
        AddIcon(objective, "target", {0, 24}, 74, theme::kGold);
    } else {
        AddCubeIcon(objective, color);
    }
    Outlined(AddText(AddElement(objective, "Amount", {0, -40}, {120, 64}), "", 56));

    RectTransform* tick = AddElement(objective, "Coche", {0, -40}, Vec2(60));
    AddImage(tick, {"Sprites/circle"}, theme::kGreen);
    AddIcon(tick, "check", {0, 0}, 36);
    tick->gameObject()->SetActive(false);
    return objective;
}

void AddGoalsPanel(UIManagerSwipe& ui, Transform* panel, const std::vector<Color>& colors) {
    RectTransform* goals = AddElement(panel, "GoalsMenu", {0, kGoalsPanelTop}, kGoalsPanelSize, anchor::kTop);
    ui.goalsMenu = goals->gameObject();

    RectTransform* items = AddElement(goals, "Objectives", {0, 30}, {kGoalsPanelSize.x, kObjectiveSize.y});
    ui.goalsLayoutGroup = items->gameObject()->AddComponent<GridLayout>();
    ui.goalsLayoutGroup->cellSize = kObjectiveSize;
    ui.goalsLayoutGroup->spacing = {kObjectiveSpacing, 0};
    ui.goalsLayoutGroup->constraint = GridLayout::Constraint::FixedRowCount;
    ui.goalsLayoutGroup->childAlignment = anchor::kCenter;
    AddObjective(items, "Total", kWhite, true);
    for (std::size_t color = 0; color < colors.size(); ++color) {
        AddObjective(items, Concat("Cube", color + 1), colors[color], false);
    }

    RectTransform* gauge = AddElement(goals, "Gauge", {0, -82}, {560, 26});
    AddRounded(gauge, 13, theme::kGlass);
    ui.goalJauge = AddRounded(AddLayer(gauge, "Fill"), 13, theme::kGold);
    ui.goalJauge->fillAmount = 0;
}

void Lower(Transform* element, float by) {
    if (element) element->AsRect()->anchoredPosition.y -= by;
}

}  // namespace

void AddSwipeStartPanel(UIManagerSwipe& ui) {
    ui.menuStart = AddLayer(ui.transform(), "MenuStart")->gameObject();
    ui.menuStart->SetActive(false);
}

void AddSwipeInGamePanel(UIManagerSwipe& ui, const std::vector<Color>& colors) {
    AddInGamePanel(ui);
    Transform* panel = ui.menuIngame->transform();
    // The goals take the place of the level's title, its progress and its difficulty.
    for (const char* replaced : {"Level", "LevelProgression", "Difficulty"})
        SetActive(panel->Find(replaced), false);
    Lower(ui.movesCartel, kMovesDrop);
    Lower(ui.moreMovesInGameButton, kMovesDrop);
    SetActive(ui.movesSwitcher->m_BasicMoves->bossIcon, false);
    SetActive(ui.movesSwitcher->m_NewMoves->bossIcon, false);
    AddGoalsPanel(ui, panel, colors);

    RectTransform* banner = AddElement(panel, "NewMissions", {0, -640}, {900, 150}, anchor::kTop);
    Outlined(AddCaption(banner, "Swipe.NewMission", 96, theme::kGold));
}

void AddSwipeWinScreen(UIManagerSwipe& ui) {
    AddWinScreen(ui);
    Transform* screen = ui.menuWin->transform();
    ui.levelSucceededText = screen->Find("Card/Banner/Title")->gameObject()->GetComponent<Text>();
    // The next mission costs a video; the plain Next is for a boss level played as a mission.
    SetActive(ui.buttonNext, false);
    RectTransform* next = AddElement(screen, "NextSwipeButton", {0, -660}, kWideButton);
    ui.buttonNextSwipe = AddVideoButton(next, theme::kGreen, "Swipe.NextMission",
                                        Calls(&ui, &UIManagerSwipe::ClickButtonNextSwipe));
    ui.newMissionText = next->Find("Caption")->gameObject()->GetComponent<Text>();
    RectTransform* home = AddElement(screen, "HomeButtonWin", {0, -850}, {140, 148});
    AddRaisedButton(home, theme::kBlue, "home", "", Calls<UIManager>(&ui, &UIManager::ClickButtonHome));
    ui.buttonHomeWin = home->gameObject();
    // Last again, so that the flying stars stay in front of the new buttons.
    screen->Find("StarGrp")->SetParent(screen);
}

void AddSwipeGameOverScreen(UIManagerSwipe& ui) {
    AddGameOverScreen(ui);
    // A mission is lost one way only, so the title says what happened rather than why.
    ui.gameOverMenuReason->gameObject()->AddComponent<Translator>("Swipe.MissionFailed")->_onEnable = true;
    Transform* card = ui.menuGameOver->transform()->Find("Card");
    card->Find("PercentCaption")->gameObject()->GetComponent<Translator>()->key = "Swipe.PlayersWon";
    SetActive(ui.betterThanGO, false);
}

}  // namespace game
