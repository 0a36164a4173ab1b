/*
 * Builds the in-game settings: a button at the top left that toggles a drawer, and the drawer's
 * card with a grid of switches and plain buttons. `AddSettingsDrawer` is the way in and needs
 * `ui.menuIngame` to exist. Opening and closing go to `SettingsDrawer`, while the cells call
 * `UIManager`, which also receives the on and off faces of each switch. The card is sized from a
 * count of cells that must agree with the cells added.
 */
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "game/root/U.h"
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"
#include "game/screens/SettingsDrawer.h"

namespace game {
namespace {

const Vec2 kButtonSize(124, 132);
const Vec2 kSwitchSize(104, 112);
const Vec2 kCellSize(156, 158);
constexpr float kLabelHeight = 44;
const Vec2 kCellSpacing(10, 16);
constexpr int kCellsPerRow = 6;
constexpr float kCardPadding = 18;
/// Below the buttons at the top of the screen, and above any board.
constexpr float kCardTop = -200;

/// A cell of the card: a button, and a caption under it that says what it is for.
RectTransform* AddCell(Transform* grid, const std::string& name, Color color, const std::string& icon,
                       const std::string& captionKey, Action onClick) {
    RectTransform* cell = AddElement(grid, name + "Cell", {0, 0}, kCellSize);
    // Button and label fill the cell from both ends. The button sits 23 above the centre, its top
    // at 79, half of 158; the label's centre is at -57 and its foot at -79. That leaves 2 units
    // between them.
    RectTransform* button = AddElement(cell, name, {0, (kCellSize.y - kSwitchSize.y) / 2}, kSwitchSize);
    AddRaisedButton(button, color, icon, "", std::move(onClick));
    RectTransform* label =
        AddElement(cell, "Label", {0, -(kCellSize.y - kLabelHeight) / 2}, {kCellSize.x, kLabelHeight});
    Text* caption = captionKey.empty() ? AddText(label, "", 28, theme::kInk)
                                       : AddCaption(label, captionKey, 28, theme::kInk);
    caption->wrap = true;
    return button;
}

/// A button with a green face while its setting is on and a grey, struck-through one while it is off.
RectTransform* AddSwitch(Transform* grid, const std::string& name, const std::string& icon,
                         const std::string& captionKey, Ref<Transform>& on, Ref<Transform>& off,
                         Action onClick) {
    RectTransform* button = AddCell(grid, name, theme::kGreen, icon, captionKey, std::move(onClick));
    on = button->Find("bg");
    // Lies over the green face and its icon, so the icon is drawn again on the grey.
    RectTransform* face = AddLayer(button, "Off");
    AddImage(face, on->gameObject()->GetComponent<Image>()->sprite, theme::kLocked);
    AddIcon(face, icon, {0, 7}, kSwitchSize.y * 0.56f);
    AddIcon(face, "slash", {0, 7}, kSwitchSize.y * 0.68f);
    off = face;
    return button;
}

/// The card's height for so many cells.
float CardHeight(int cells) {
    // Rounds up: 6 cells make 11 / 6 = 1 row and 8 make 13 / 6 = 2. One row is 158 + 36 = 194
    // high, two are 316 + 16 + 36 = 368.
    const int rows = (cells + kCellsPerRow - 1) / kCellsPerRow;
    return rows * kCellSize.y + (rows - 1) * kCellSpacing.y + 2 * kCardPadding;
}

}  // namespace

void AddSettingsDrawer(UIManager& ui) {
    Transform* panel = ui.menuIngame->transform();
    const bool hasDebugTools = Platform::Current().isDebugBuild;

    RectTransform* screen = AddLayer(panel, "SettingsDrawer");
    auto* drawer = screen->gameObject()->AddComponent<SettingsDrawer>();
    // Everywhere outside the card, a tap puts it away.
    AddButton(screen, drawer, Calls(drawer, &SettingsDrawer::Close));
    // 8 counts the two debug cells and 6 leaves them out; a new setting has to be added to both
    // numbers.
    drawer->card =
        AddElement(screen, "Card", {0, kCardTop}, {0, CardHeight(hasDebugTools ? 8 : 6)}, anchor::kTop);
    drawer->card->pivot = anchor::kTop;
    // 6 * 166 - 10 + 36 = 1022, which inside the padding leaves exactly the 986 that six cells and
    // five gaps take.
    drawer->card->sizeDelta.x =
        kCellsPerRow * (kCellSize.x + kCellSpacing.x) - kCellSpacing.x + 2 * kCardPadding;
    drawer->card->gameObject()->AddComponent<CanvasGroup>();
    // Its gaps take presses too, or a tap between two buttons would close it.
    AddRounded(drawer->card, 56, kWhite)->raycastTarget = true;
    screen->gameObject()->SetActive(false);

    RectTransform* grid = AddLayer(drawer->card, "Switches")->Stretch(Vec2(kCardPadding));
    auto* layout = grid->gameObject()->AddComponent<GridLayout>();
    layout->cellSize = kCellSize;
    layout->spacing = kCellSpacing;
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = kCellsPerRow;
    layout->childAlignment = anchor::kTop;

    // Added after the drawer's screen, so it lies in front and can still be tapped while the
    // drawer is open; behind it, the tap would land on the screen's own close button.
    AddRaisedButton(AddElement(panel, "SettingsButton", {100, -100}, kButtonSize, anchor::kTopLeft),
                    theme::kBlue, "settings", "", Calls(drawer, &SettingsDrawer::Toggle));

    AddSwitch(grid, "MusicButton", "music", "Settings.Music", ui.iconMusicON, ui.iconMusicOFF,
              Calls(&ui, &UIManager::ClickButtonMusic));
    AddSwitch(grid, "SfxButton", "sound", "Settings.Sound", ui.iconSFXON, ui.iconSFXOFF,
              Calls(&ui, &UIManager::ClickButtonSFX));
    AddSwitch(grid, "HapticButton", "haptic", "Settings.Vibration", ui.iconHapticON, ui.iconHapticOFF,
              Calls(&ui, &UIManager::ClickButtonHaptic));
    AddSwitch(grid, "TiltButton", "tilt", "Settings.Tilt", ui.iconTiltON, ui.iconTiltOFF,
              Calls(&ui, &UIManager::ClickTilt));
    AddCell(grid, "PrivacyButton", theme::kPurple, "privacy", "Settings.Privacy",
            Calls(&ui, &UIManager::ClickButtonGDPR));
    AddCell(grid, "HomeDuringGame", theme::kOrange, "home", "Generic.Home",
            Calls(&ui, &UIManager::ClickButtonHomeDuringGame));

    const RectTransform* flow =
        AddSwitch(grid, "DebugFlowButton", "arrow", "Settings.DebugFlow", ui.debugFlowON, ui.debugFlowOFF,
                  Calls(&ui, &UIManager::ClickButtonDebugFlow));
    const RectTransform* smoothing =
        AddCell(grid, "SmoothingButton", theme::kRed, "moves", "", Calls(&ui, &UIManager::ClickSmoothing));
    ui.smoothingText = smoothing->parent()->Find("Label")->gameObject()->GetComponent<Text>();
    // The debug cells are built in any case, so their `UIManager` fields are set, and then hidden
    // as whole cells. Being last, they leave no hole in the grid.
    for (const RectTransform* tool : {flow, smoothing}) SetActive(tool->parent(), hasDebugTools);
}

}  // namespace game
