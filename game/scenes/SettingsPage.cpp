#include "game/scenes/MapScene.h"
#include "game/scenes/UiKit.h"
#include "game/screens/SettingsMenu.h"

namespace game {
namespace {

const Vec2 kCardSize(900, 1180);
constexpr float kFirstRowY = 270;
constexpr float kRowHeight = 190;
const Vec2 kRowSize(780, 160);
const Vec2 kSwitchSize(210, 110);
/// From the middle of the switch to the middle of the knob, at either end.
constexpr float kKnobTravel = 50;
constexpr float kKnobSize = 88;

/// A switch at the right of its row, with the knob to the left while off and to the right while on.
ToggleButton* AddToggle(RectTransform* row) {
    RectTransform* body = AddElement(row, "Toggle", {kRowSize.x / 2 - kSwitchSize.x / 2, 0}, kSwitchSize);
    auto* toggle = body->gameObject()->AddComponent<ToggleButton>();
    toggle->toggle = body;
    const float radius = kSwitchSize.y / 2;
    toggle->backgroundNo = AddRounded(AddLayer(body, "BackgroundNo"), radius, theme::kLocked);
    toggle->backgroundYes = AddRounded(AddLayer(body, "BackgroundYes"), radius, theme::kGreen);
    // Each icon sits at the end the knob has left.
    toggle->iconYes = AddIcon(body, "check", {-kKnobTravel, 0}, 56);
    toggle->iconNo = AddIcon(body, "close", {kKnobTravel, 0}, 48);
    toggle->baseButtonPosYes = AddElement(body, "KnobPlaceYes", {kKnobTravel, 0}, Vec2(kKnobSize));
    toggle->knob = AddIcon(body, "circle", {-kKnobTravel, 0}, kKnobSize);
    return toggle;
}

/// A row of the card: an icon and a caption on the left, and the switch, which a tap anywhere on the row
/// flips.
ToggleButton* AddToggleRow(RectTransform* card, std::string name, int index, const std::string& icon,
                           const std::string& captionKey, SettingsMenu* menu,
                           void (SettingsMenu::*onClick)()) {
    RectTransform* row = AddElement(card, std::move(name), {0, kFirstRowY - index * kRowHeight}, kRowSize);
    AddRounded(row, 40, theme::kPale);
    AddIcon(row, icon, {-kRowSize.x / 2 + 80, 0}, 90, theme::kInk);
    Text* caption = AddCaption(AddElement(row, "Caption", {-40, 0}, {380, 110}), captionKey, 54, theme::kInk);
    caption->alignment = HorizontalAlignment::Left;
    AddButton(row, menu, Calls(menu, onClick));
    return AddToggle(row);
}

}  // namespace

SettingsMenu* AddSettingsPage(RectTransform* layer) {
    auto* menu = layer->gameObject()->AddComponent<SettingsMenu>();
    RectTransform* card = AddElement(layer, "SettingsCard", {0, -140}, kCardSize);
    Outlined(AddCaption(AddCardWithTitle(card, theme::kPurple), "Menu.Settings", 72));

    menu->haptics = AddToggleRow(card, "HapticsRow", 0, "haptic", "Settings.Vibration", menu,
                                 &SettingsMenu::OnClickHaptics);
    menu->music =
        AddToggleRow(card, "MusicRow", 1, "music", "Settings.Music", menu, &SettingsMenu::OnClickMusic);
    menu->sfx = AddToggleRow(card, "SfxRow", 2, "sound", "Settings.Sound", menu, &SettingsMenu::OnClickSFX);

    RectTransform* privacy =
        AddElement(card, "PrivacyButton", {0, kFirstRowY - 3 * kRowHeight - 30}, {560, 150});
    AddRaisedButton(privacy, theme::kBlue, "privacy", "Settings.Privacy",
                    Calls(menu, &SettingsMenu::OnClickGDPR));

    menu->textVersion =
        AddText(AddElement(card, "Version", {0, -kCardSize.y / 2 + 70}, {800, 60}), "", 40, theme::kSoftInk);
    return menu;
}

}  // namespace game
