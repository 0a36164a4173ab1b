/*
 * Builds the boosters' part of the in-game panel: the slots' template, the bar for the booster in
 * use, the colour chooser and the offer of help. AddBoosterPanel gathers the colours that the
 * boards can show and makes one map of icons from them, which both the slots and the chooser use.
 * The helpers create widgets and store them in the fields of PowerupButton, PowerupPanel and
 * UIManager. Which of a slot's looks is showing is left to PowerupButton.
 */
#include "engine/assets/Resources.h"
#include "engine/ui/GridLayout.h"
#include "game/board/LevelManager.h"
#include "game/boosters/ChooseColorBombButton.h"
#include "game/root/Rotate.h"
#include "game/root/U.h"
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

const Vec2 kButtonSize(210, 210);
// Shared by the locked, unlocked and video looks and by the shadow, so that a slot keeps its
// outline when one look gives way to another.
constexpr float kCardRadius = 54;
constexpr float kIconSize = 160;
/// The colour changes' pictures, by their colour's digits.
constexpr char kColorPicture[] = "Sprites/booster_color_";

using Icons = std::map<std::string, Sprite>;

/// Every colour that a board of the scene can show: the zones' and the boss's.
std::vector<std::string> BoardColorHexes(const LevelManager& levels) {
    // A colour counts as a repeat when its hex digits match, so a list of A, B, A gives A, B. The
    // order of first appearance is kept and becomes the order of the choices in AddColorChooser.
    std::vector<std::string> hexes;
    const auto add = [&](Color color) {
        std::string hex = U::ColorToHex(color);
        if (std::ranges::count(hexes, hex) == 0) hexes.push_back(std::move(hex));
    };
    for (const ZoneColor& zone : levels.listZoneColors) std::ranges::for_each(zone.listColors, add);
    for (const MaterialPtr& boss : levels.listBossMats) add(boss->color());
    return hexes;
}

Icons BoosterIcons(const std::vector<std::string>& hexes) {
    Icons icons = {{"Bomb", {"Sprites/booster_bomb"}},
                   {"MovesUp", {"Sprites/booster_moves"}},
                   {kRainbowIcon, {"Sprites/booster_rainbow"}}};
    std::vector<std::string> colors = hexes;
    // The fallback's key without its prefix gives its digits, so its picture goes through the same
    // loop as the others. If a board shows that colour too, its entry is just written twice with
    // the same picture.
    colors.push_back(std::string(kFallbackColorIcon).substr(ChooseColorBombButton::kDigitsFrom));
    // A colour whose picture is missing shows the default colour change's, as the slot does.
    for (const std::string& hex : colors) {
        const std::string picture = kColorPicture + hex;
        // A missing picture leaves no entry at all, rather than one with an empty sprite, so a
        // lookup can tell that it has to fall back.
        if (Resources::Exists(picture, ".png")) icons[ColorIconKey(hex)] = {picture};
    }
    return icons;
}

// Like the two looks after it, this fills the whole slot, stores the widgets that change in
// `button` and returns the object to be shown or hidden.
GameObject* AddLockedLook(RectTransform* root, PowerupButton& button) {
    RectTransform* look = AddLayer(root, "Locked");
    AddRounded(look, kCardRadius, theme::kGlass);
    AddIcon(look, "lock", {0, 26}, 90, kWhite.WithAlpha(0.85f));
    button.textLocked =
        AddText(AddElement(look, "Level", {0, -58}, {190, 58}), "", 40, kWhite.WithAlpha(0.85f));
    return look->gameObject();
}

GameObject* AddUnlockedLook(RectTransform* root, PowerupButton& button) {
    RectTransform* look = AddLayer(root, "Unlocked");
    // The same rounded shape as the card, 10 lower and added before it, so that only its lower
    // edge shows.
    AddImage(AddElement(look, "Shadow", {0, -10}, kButtonSize), {"Sprites/rounded", kCardRadius},
             theme::kInk.WithAlpha(0.25f));
    AddRounded(look, kCardRadius, kWhite);
    // The place of the booster, which shows while the slot is empty.
    AddIcon(look, "circle", {0, 0}, kIconSize * 0.8f, theme::kPale);
    button.icon = AddImage(AddElement(look, "Icon", {0, 0}, Vec2(kIconSize)), {});
    return look->gameObject();
}

/// The offer of a booster for a video: the booster, or a gift while the slot is empty, and the video sign.
GameObject* AddVideoLook(RectTransform* root, PowerupButton& button) {
    RectTransform* look = AddLayer(root, "Video");
    AddRounded(look, kCardRadius, theme::kGreen);
    button.buttonVideoIcon = AddIcon(look, "gift", {0, 18}, 130);
    RectTransform* badge = AddElement(look, "VideoBadge", {0, -68}, {110, 62});
    AddRounded(badge, 35, theme::kInk);
    AddIcon(badge, "video", {0, 0}, 50);
    return look->gameObject();
}

// Hangs from the slot itself and not from one of its looks, so it doesn't depend on which of them
// is active. The rays come first to lie behind the gift, and at 380 they reach well past the
// slot's 210.
void AddGift(RectTransform* root, PowerupButton& button) {
    Image* rays = AddIcon(root, "rays", {0, 0}, 380, theme::kGold.WithAlpha(0.8f));
    auto* turning = rays->gameObject()->AddComponent<Rotate>();
    turning->eulerAngles = {0, 0, 90};
    button.bonusCubeFX = rays->gameObject();
    button.bonusCube = AddIcon(root, "gift", {0, 0}, 190)->rectTransform();
}

void AddAmountBadge(RectTransform* root, PowerupButton& button) {
    // Sits across the slot's corner: it reaches 92 + 42 = 134 from the middle, 29 beyond the
    // slot's edge at 105. The randomizer does much the same in the opposite upper corner.
    button.amountIcon = AddElement(root, "Amount", {92, 92}, {84, 84});
    AddImage(button.amountIcon, {"Sprites/circle"}, theme::kRed);
    button.amountText = AddText(AddElement(button.amountIcon, "Count", {0, 2}, {72, 64}), "0", 50);
}

void AddRandomizer(RectTransform* root, PowerupButton& button) {
    RectTransform* randomizer = AddElement(root, "Randomizer", {-92, 92}, {88, 88});
    AddImage(randomizer, {"Sprites/circle"}, theme::kPurple);
    AddIcon(randomizer, "shuffle", {0, 6}, 58);
    AddIcon(randomizer, "video", {0, -30}, 34);
    // Added above the blocker that covers the slot, so a press here goes to the randomizer instead
    // of starting a drag.
    AddButton(randomizer, &button, Calls(&button, &PowerupButton::OnClickRandomizePowerUp));
    button.m_RvRandomizeBooster = randomizer->gameObject();
}

Prefab ButtonTemplate(Icons icons) {
    // The map moves into the closure, because slots can be made after AddBoosterPanel has returned
    // and its own map is gone.
    return [icons = std::move(icons)](Transform* parent) {
        RectTransform* root = AddElement(parent, "PowerupButton", {0, 0}, kButtonSize);
        // The whole slot takes the press, which goes on to be dragged onto the board.
        AddBlocker(root, kClear);
        // Created before the looks, as their helpers write straight into its fields.
        auto* button = root->gameObject()->AddComponent<PowerupButton>();
        button->rect = root;
        button->dicoIcons = icons;
        button->unlocked = AddUnlockedLook(root, *button);
        button->locked = AddLockedLook(root, *button);
        button->buttonVideo = AddVideoLook(root, *button);
        AddGift(root, *button);
        AddAmountBadge(root, *button);
        AddRandomizer(root, *button);
        // Last, so that the pointing hand is drawn over the looks, the gift and the badges.
        button->handImage = AddIcon(root, "hand", {40, -60}, 150);
        return root->gameObject();
    };
}

/// Low, over the start button and clear of the board: the booster being used and the way to put it back.
void AddSelectedPanel(PowerupPanel& panel, Transform* canvas) {
    RectTransform* selected = AddElement(canvas, "SelectedPowerup", {0, 84}, {1040, 156}, anchor::kBottom);
    // Invisible, but it keeps a press on the bar from reaching what lies under it.
    AddBlocker(selected, kClear);
    AddRounded(AddLayer(selected, "Card"), 60, kWhite);
    panel.selectedPanel = selected;
    panel.iconSelected = AddImage(AddElement(selected, "Icon", {-440, 0}, Vec2(130)), {});
    // The text's box runs from -355 to 325, between the icon, which ends at -375, and the cancel
    // button, which begins at 365. A longer description has to wrap inside it.
    panel.textDescSelected =
        AddText(AddElement(selected, "Description", {-15, 0}, {680, 136}), "", 40, theme::kInk);
    panel.textDescSelected->wrap = true;
    RectTransform* cancel = AddElement(selected, "Cancel", {430, 4}, {130, 130});
    AddRaisedButton(cancel, theme::kRed, "close", "", Calls(&panel, &PowerupPanel::ClickCancelPowerup));
}

void AddColorChooser(PowerupPanel& panel, Transform* canvas, const std::vector<std::string>& hexes,
                     const Icons& icons) {
    RectTransform* chooser = AddElement(canvas, "SelectColor", {0, 575}, {900, 300}, anchor::kBottom);
    AddBlocker(chooser, kClear);
    AddRounded(AddLayer(chooser, "Card"), 70, kWhite);
    AddCaption(AddElement(chooser, "Title", {0, 100}, {800, 70}), "Powerup.ChooseColor", 50, theme::kInk);
    panel.selectColorPanel = chooser;

    RectTransform* grid = AddElement(chooser, "Colors", {0, -35}, {860, 170});
    auto* layout = grid->gameObject()->AddComponent<GridLayout>();
    layout->cellSize = Vec2(160);
    // Four choices take 4 x 160 + 3 x 30 = 730 of the grid's 860; five would take 920.
    layout->spacing = {30, 0};
    layout->constraint = GridLayout::Constraint::FixedRowCount;
    layout->childAlignment = anchor::kCenter;
    panel.colorChooseParent = grid;
    for (const std::string& hex : hexes) {
        RectTransform* choice = AddElement(grid, "Color" + hex, {0, 0}, Vec2(160));
        auto* button = choice->gameObject()->AddComponent<ChooseColorBombButton>();
        // Made by the same function that made the keys in BoosterIcons, so that the name finds its
        // entry in the map.
        button->colorString = ColorIconKey(hex);
        // The whole map and not one sprite, since a colour without a picture of its own has no
        // entry and needs the fallback's.
        button->dicoIcon = icons;
        button->icon = AddImage(AddLayer(choice, "Icon"), {});
        AddButton(choice, button, Calls(button, &ChooseColorBombButton::OnClick));
    }
}

/// The offer of a booster for a video when three moves are left and none is in stock; it stands where the
/// offer of more moves would, which is never made at the same time.
void AddLittleHelpOffer(UIManager& ui, Transform* panel) {
    ui.powerUpALittleHelpButton =
        AddElement(panel, "LittleHelpOffer", {-320, -296}, {290, 130}, anchor::kTop);
    ui.powerUpALittleHelpButton->gameObject()->SetActive(false);
    RectTransform* offer =
        AddElement(ui.powerUpALittleHelpButton, "LittleHelpOfferButton", {0, 0}, {290, 130});
    // The popup is made later, with the other popups.
    AddRaisedButton(offer, theme::kPurple, "video", "", [owner = Ref(&ui)] {
        // Both are looked up at the moment of the tap, so it does nothing if the controller is
        // gone or has no such popup.
        if (owner && owner->helpLevelPowerupPopup) owner->helpLevelPowerupPopup->Show("", true);
    });
    AddIcon(AddCaptionArea(offer), "booster_rainbow", {0, 0}, 96);
}

}  // namespace

// Needs ui.menuIngame to be set. The colours are read from `levels` once, here, so a colour added
// to it later gets neither a picture nor a choice.
void AddBoosterPanel(UIManager& ui, const LevelManager& levels) {
    RectTransform* layer = AddLayer(ui.menuIngame->transform(), "PowerupPanel");
    auto* panel = layer->gameObject()->AddComponent<PowerupPanel>();
    ui.powerupPanel = panel;
    const std::vector<std::string> hexes = BoardColorHexes(levels);
    const Icons icons = BoosterIcons(hexes);
    panel->buttonTemplate = ButtonTemplate(icons);
    panel->buttonHolder = AddElement(layer, "Buttons", {0, 270}, {1000, 220}, anchor::kBottom);
    AddSelectedPanel(*panel, layer);
    AddColorChooser(*panel, layer, hexes, icons);
    // Goes on the in-game panel beside the booster layer, not inside it, so hiding that layer
    // doesn't hide the offer.
    AddLittleHelpOffer(ui, ui.menuIngame->transform());
}

}  // namespace game
