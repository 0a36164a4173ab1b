#include "engine/platform/Platform.h"
#include "engine/ui/GridLayout.h"
#include "game/scenes/Hud.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

const Vec2 kButtonSize(124, 132);

RectTransform* AddDrawerButton(Transform* drawer, const std::string& name, Color color,
                               const std::string& icon, Action onClick) {
    RectTransform* button = AddElement(drawer, name, {0, 0}, kButtonSize);
    AddRaisedButton(button, color, icon, "", std::move(onClick));
    return button;
}

/// A button with a green face while its setting is on and a grey, struck-through one while it is off.
RectTransform* AddSwitch(Transform* drawer, const std::string& name, const std::string& icon,
                         Ref<Transform>& on, Ref<Transform>& off, Action onClick) {
    RectTransform* button = AddDrawerButton(drawer, name, theme::kGreen, icon, std::move(onClick));
    on = button->Find("bg");
    RectTransform* face = AddLayer(button, "Off");
    AddImage(face, on->gameObject()->GetComponent<Image>()->sprite, theme::kLocked);
    AddIcon(face, icon, {0, 7}, 74);
    AddIcon(face, "slash", {0, 7}, 90);
    off = face;
    return button;
}

}  // namespace

void AddSettingsDrawer(UIManager& ui) {
    Transform* panel = ui.menuIngame->transform();
    const Vec2 corner(100, -100);
    RectTransform* drawer =
        AddElement(panel, "SettingsDrawer", corner - Vec2(0, 80), {kButtonSize.x, 0}, anchor::kTopLeft);
    drawer->gameObject()->SetActive(false);
    auto* column = drawer->gameObject()->AddComponent<GridLayout>();
    column->cellSize = kButtonSize;
    column->spacing = Vec2(14);
    AddRaisedButton(AddElement(panel, "SettingsButton", corner, kButtonSize, anchor::kTopLeft), theme::kBlue,
                    "settings", "",
                    [object = drawer->gameObject()] { object->SetActive(!object->activeSelf()); });

    AddSwitch(drawer, "MusicButton", "music", ui.iconMusicON, ui.iconMusicOFF,
              Calls(&ui, &UIManager::ClickButtonMusic));
    AddSwitch(drawer, "SfxButton", "sound", ui.iconSFXON, ui.iconSFXOFF,
              Calls(&ui, &UIManager::ClickButtonSFX));
    AddSwitch(drawer, "HapticButton", "haptic", ui.iconHapticON, ui.iconHapticOFF,
              Calls(&ui, &UIManager::ClickButtonHaptic));
    AddSwitch(drawer, "TiltButton", "tilt", ui.iconTiltON, ui.iconTiltOFF, Calls(&ui, &UIManager::ClickTilt));
    AddDrawerButton(drawer, "PrivacyButton", theme::kPurple, "privacy",
                    Calls(&ui, &UIManager::ClickButtonGDPR));
    AddDrawerButton(drawer, "HomeDuringGame", theme::kOrange, "home",
                    Calls(&ui, &UIManager::ClickButtonHomeDuringGame));

    RectTransform* flow = AddSwitch(drawer, "DebugFlowButton", "arrow", ui.debugFlowON, ui.debugFlowOFF,
                                    Calls(&ui, &UIManager::ClickButtonDebugFlow));
    RectTransform* smoothing = AddDrawerButton(drawer, "SmoothingButton", theme::kRed, "moves",
                                               Calls(&ui, &UIManager::ClickSmoothing));
    ui.smoothingText = Outlined(AddText(AddElement(smoothing, "Label", {390, 0}, {620, 80}), "", 44));
    ui.smoothingText->alignment = HorizontalAlignment::Left;
    for (const RectTransform* tool : {flow, smoothing})
        tool->gameObject()->SetActive(Platform::Current().isDebugBuild);
}

}  // namespace game
