/*
 * Builds the start panel, the panel of the running game and the star and coin counters, each on a
 * layer of its own under the UIManager. The builders create the elements, bind the buttons to
 * UIManager methods and store what must change later in its fields. AddInGamePanel has to run
 * before AddCombo, which hangs its layer from ui.menuIngame. The icons that fly to the counters
 * are stored as functions and are built only when those are called.
 */
#include "engine/tween/VisualTweens.h"
#include "engine/ui/GridLayout.h"
#include "game/root/UIScaleWave.h"
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"
#include "game/screens/LifeGatedButton.h"

namespace game {
namespace {

/// Sweeps its element along x, over and over, as a swipe would.
class SwipeSweep : public Component {
protected:
    // The target is the start position mirrored through the parent's centre: an arrow placed at
    // -45 travels to 45. The position must therefore be set before Start runs, and an element
    // placed at 0 would not move at all.
    void Start() override {
        RectTransform* rect = transform()->AsRect();
        TweenAnchoredPosition(rect, -rect->anchoredPosition, 1)
            .SetEase(Ease::InOutCubic)
            .SetLoops(Tween::kForever);
    }
};

// The four hints differ only in angle, name and caption, and share one place above the lower edge,
// so they are meant to be seen one at a time.
GameObject* AddSwipeHint(Transform* panel, std::string name, float degrees, const std::string& captionKey) {
    RectTransform* hint = AddElement(panel, std::move(name), {0, 380}, {900, 240}, anchor::kBottom);
    RectTransform* track = AddElement(hint, "Track", {0, 0}, {200, 200});
    // Turning the track turns the sweep with it, since the arrow moves along the track's own x: at
    // 90 degrees a move to the right becomes a move up. The caption hangs from the hint, not the
    // track, and stays level.
    track->localRotation = Euler({0, 0, degrees});
    AddIcon(track, "arrow", {-45, 0}, 130)->gameObject()->AddComponent<SwipeSweep>();
    Outlined(AddCaption(AddElement(hint, "Caption", {0, -160}, {900, 90}), captionKey, 60));
    return hint->gameObject();
}

// The green disc and its check mark share the child named "unlocked", so switching that one object
// turns the dot from plain to reached.
GameObject* BuildProgressDot(Transform* parent) {
    Image* dot = AddIcon(parent, "circle", {0, 0}, 56);
    RectTransform* tick = AddLayer(dot->transform(), "unlocked")->Stretch(Vec2(5));
    AddImage(tick, {"Sprites/circle"}, theme::kGreen);
    AddIcon(tick, "check", {0, 0}, 32);
    return dot->gameObject();
}

void AddProgression(UIManager& ui, Transform* panel) {
    RectTransform* progression = AddElement(panel, "LevelProgression", {0, -170}, {480, 60}, anchor::kTop);
    // The bar starts with no width, so neither it nor its fill shows until a width is given.
    RectTransform* bar = AddElement(progression, "Bar", {0, 0}, {0, 18});
    AddRounded(bar, 9, theme::kGlass);
    ui.fillProgression = AddRounded(AddLayer(bar, "Fill"), 9, theme::kGreen);

    auto* points = AddLayer(progression, "Points")->gameObject()->AddComponent<GridLayout>();
    // Dots are 56 + 130 = 186 apart from centre to centre. Three of them take 3 * 56 + 2 * 130 =
    // 428 of the 480 available; a fourth would make it 614.
    points->cellSize = Vec2(56);
    points->spacing = {130, 0};
    points->constraint = GridLayout::Constraint::FixedRowCount;
    points->childAlignment = anchor::kCenter;
    ui.dotProgressionPrefab = BuildProgressDot;
}

Moves* AddMovesCounter(Transform* switcher, std::string name, Color face, Color ink) {
    RectTransform* counter = AddLayer(switcher, std::move(name));
    AddRounded(counter, 60, face);
    auto* moves = counter->gameObject()->AddComponent<Moves>();
    AddIcon(counter, "moves", {-88, 0}, 76, ink);
    moves->m_MoveTxt = AddText(AddElement(counter, "Amount", {44, 0}, {160, 120}), "", 88, ink);
    // The crown sits on the counter's left edge near its upper corner, as the cartel is 300 wide
    // and 124 high, and leans over it.
    moves->bossIcon = AddIcon(counter, "crown", {-150, 52}, 100)->gameObject();
    moves->bossIcon->transform()->localRotation = Euler({0, 0, 25});
    return moves;
}

void AddMoves(UIManager& ui, Transform* panel) {
    ui.movesCartel = AddElement(panel, "MovesCartel", {0, -290}, {300, 124}, anchor::kTop);
    RectTransform* switcher = AddLayer(ui.movesCartel, "MovesSwitcher");
    ui.movesSwitcher = switcher->gameObject()->AddComponent<MovesSwitcher>();
    // Both counters fill the switcher and so lie in the same place, with their colours reversed to
    // tell them apart.
    ui.movesSwitcher->m_BasicMoves = AddMovesCounter(switcher, "BasicMoves", theme::kGlass, kWhite);
    ui.movesSwitcher->m_NewMoves = AddMovesCounter(switcher, "NewMoves", kWhite, theme::kInk);

    // The outer element is what the UIManager holds and what is switched off; the button inside
    // goes with it.
    ui.moreMovesInGameButton = AddElement(panel, "MoreMovesOffer", {-320, -296}, {290, 130}, anchor::kTop);
    ui.moreMovesInGameButton->gameObject()->SetActive(false);
    RectTransform* offer = AddElement(ui.moreMovesInGameButton, "MoreMovesOfferButton", {0, 0}, {290, 130});
    AddRaisedButton(offer, theme::kOrange, "video", "", Calls(&ui, &UIManager::ShowPopupMoreMoves));
    // The number comes from the popup's own constant, so the label follows when that constant
    // changes.
    AddText(AddCaptionArea(offer), Concat("+", PopupMoreMoves::kMovesForVideo), 62);
}

void AddDifficultyLabel(UIManager& ui, Transform* panel) {
    RectTransform* label = AddElement(panel, "Difficulty", {0, -392}, {500, 70}, anchor::kTop);
    ui.m_LevelDifficulty = label->gameObject()->AddComponent<LevelDifficultyUI>();
    ui.m_LevelDifficulty->m_DifficultyText = Outlined(AddText(label, "", 50));
    ui.m_LevelDifficulty->EasyColor = Color::Rgb(0x9BFFC8);
    ui.m_LevelDifficulty->MediumColor = theme::kGold;
    ui.m_LevelDifficulty->HardColor = Color::Rgb(0xFF9AAB);
}

/// The frame of a counter and the point that its icons fly to. Returns its number.
Text* AddCounter(Transform* panel, std::string frameName, const std::string& icon,
                 Ref<GameObject>& landingPoint) {
    const Vec2 place(-180, -226);
    const Vec2 iconOffset(-105, 0);
    RectTransform* frame = AddElement(panel, std::move(frameName), place, {300, 104}, anchor::kTopRight);
    AddRounded(frame, 52, kWhite);
    AddIcon(frame, icon, iconOffset, 100);
    // The landing point is a child of the panel, not of the frame, so the offset is added by hand:
    // (-180, -226) + (-105, 0) = (-285, -226), the centre of the icon.
    landingPoint =
        AddElement(panel, "AnchorTweenStar", place + iconOffset, {0, 0}, anchor::kTopRight)->gameObject();
    panel->gameObject()->SetActive(false);
    return AddText(AddElement(frame, "Amount", {38, 0}, {170, 90}), "0", 58, theme::kInk);
}

Prefab FlyingIcon(std::string sprite) {
    // The name is captured by copy because the returned function is kept and called long after
    // FlyingIcon has ended.
    return [sprite](Transform* parent) { return AddIcon(parent, sprite, {0, 0}, 84)->gameObject(); };
}

}  // namespace

void AddStartPanel(UIManager& ui) {
    RectTransform* panel = AddLayer(ui.transform(), "MenuStart");
    ui.menuStart = panel->gameObject();
    ui.tutoRight = AddSwipeHint(panel, "TutoRight", 0, "Level_DirectionTuto_Right");
    ui.tutoUp = AddSwipeHint(panel, "TutoUp", 90, "Level_DirectionTuto_Up");
    ui.tutoLeft = AddSwipeHint(panel, "TutoLeft", 180, "Level_DirectionTuto_Left");
    ui.tutoDown = AddSwipeHint(panel, "TutoDown", 270, "Level_DirectionTuto_Down");

    // Low, below the board: a press on it is not a swipe. It says what starts the level, and which one.
    const Vec2 pill(740, 124);
    RectTransform* start = AddElement(panel, "StartButton", {0, 66}, pill, anchor::kBottom);
    AddRounded(start, pill.y / 2, theme::kGlass);
    AddButton(start, &ui, Calls(&ui, &UIManager::ClickStartGame));
    AddIcon(start, "play", {-pill.x / 2 + 62, 0}, 52);
    const Vec2 line(pill.x - 180, 48);
    ui.levelText = AddText(AddElement(start, "Level", {30, 26}, line), "", 34, kWhite.WithAlpha(0.75f));
    AddCaption(AddElement(start, "Caption", {30, -18}, line + Vec2(0, 10)), "Start.TapOrSwipe", 44);
    // The slow, slight change of scale acts on the whole pill, icon and texts included.
    auto* breathing = start->gameObject()->AddComponent<UIScaleWave>();
    breathing->_speed = 3;
    breathing->_amount = 0.03f;
}

void AddInGamePanel(UIManager& ui) {
    RectTransform* panel = AddLayer(ui.transform(), "MenuIngame");
    ui.menuIngame = panel->gameObject();
    ui.levelTextInGame =
        Outlined(AddText(AddElement(panel, "Level", {0, -80}, {620, 110}, anchor::kTop), "", 76));
    AddProgression(ui, panel);
    AddMoves(ui, panel);
    AddDifficultyLabel(ui, panel);
    RectTransform* restart =
        AddElement(panel, "RestartDuringGame", {-100, -100}, {124, 132}, anchor::kTopRight);
    auto* gate = restart->gameObject()->AddComponent<LifeGatedButton>();
    gate->button = AddRaisedButton(restart, theme::kBlue, "restart", "",
                                   Calls(&ui, &UIManager::ClickButtonRestartDuringGame));
    // Find looks for the child named "bg" and its result is used unchecked, so this must come
    // after AddRaisedButton, and renaming that child would break it.
    gate->face = restart->Find("bg")->gameObject()->GetComponent<Image>();
    // The check is asked again on each call instead of being stored as a result. It holds a
    // reference to ui, which must outlive the button.
    gate->isAvailable = [&ui] { return ui.CanRestartDuringGame(); };
}

void AddCounters(UIManager& ui) {
    ui.menuBank = AddLayer(ui.transform(), "MenuBank")->gameObject();
    ui.bankText = AddCounter(ui.menuBank->transform(), "StarCartel", "star", ui.inGameToBank);
    ui.starToCollect = FlyingIcon("star");

    RectTransform* coins = AddLayer(ui.transform(), "MenuCurrency");
    ui.menuCurrency = coins->gameObject()->AddComponent<CurrencyMenuUI>();
    ui.menuCurrency->amountText = AddCounter(coins, "CoinCartel", "coin", ui.inGameToCurrencyBank);
    // No field keeps this point, so it has to be reached through the tree, where its name matters.
    AddElement(coins, "CoinsWinSpawnPoint", {0, 0}, {0, 0});
    ui.coinToCollect = FlyingIcon("coin");
}

}  // namespace game
