/*
 * Changes the player's settings and redraws their icons from the live values. A click changes the
 * value on the object that uses it and then calls RefreshSettingsIcons, so the icons keep no state
 * of their own. Haptics, effects, music and the debug flow are also written to the preferences;
 * the privacy button only opens the SDK's screen.
 */
#include "engine/store/Prefs.h"
#include "game/board/Controller.h"
#include "game/root/HapticManager.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/SoundManager.h"
#include "game/root/U.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

/// By `MovementSmoothing`.
constexpr const char* kSmoothingNames[] = {"None", "Full", "Semi", "Memory"};

// Takes the setting by reference, so the live field and the stored 0 or 1 change together.
void FlipAndStore(bool& setting, const char* key) {
    setting = !setting;
    Prefs::SetInt(key, setting);
}

void ShowSwitch(const Transform* on, const Transform* off, bool isOn) {
    SetActive(on, isOn);
    SetActive(off, !isOn);
}

}  // namespace

void UIManager::RefreshSettingsIcons() {
    const R& root = *R::get;
    ShowSwitch(iconHapticON, iconHapticOFF, HapticManager::instance->hapticActived);
    ShowSwitch(iconSFXON, iconSFXOFF, root.hasSfx);
    ShowSwitch(iconMusicON, iconMusicOFF, root.hasMusic);
    ShowSwitch(iconTiltON, iconTiltOFF, root.controls->tilt != Tilt::None);
    ShowSwitch(debugFlowON, debugFlowOFF, root.settings->returnToMapAfterEveryLevel);
    smoothingText->text =
        Concat("Move smoothing: ", kSmoothingNames[static_cast<int>(root.controls->smoothing)]);
}

void UIManager::ClickButtonHaptic() {
    FlipAndStore(HapticManager::instance->hapticActived, keys::kHasHaptic);
    RefreshSettingsIcons();
}

void UIManager::ClickButtonSFX() {
    FlipAndStore(R::get->hasSfx, keys::kHasSfx);
    RefreshSettingsIcons();
}

void UIManager::ClickButtonMusic() {
    FlipAndStore(R::get->hasMusic, keys::kHasMusic);
    // The flag alone isn't enough here: the sound manager is told as well, so that the music
    // follows the switch at once.
    R::get->hasMusic ? SoundManager::get->TurnOn() : SoundManager::get->TurnOff();
    RefreshSettingsIcons();
}

void UIManager::ClickButtonGDPR() {
    sdk::Brindlecore::ShowGDPRSettings(nullptr);
}

void UIManager::ClickButtonDebugFlow() {
    FlipAndStore(R::get->settings->returnToMapAfterEveryLevel, keys::kDebugFlow);
    RefreshSettingsIcons();
}

void UIManager::ClickSmoothing() {
    MovementSmoothing& smoothing = R::get->controls->smoothing;
    // Steps through the modes and wraps round: with four names, 3 becomes (3 + 1) % 4 = 0. The
    // name table must therefore match the enum in order and length.
    smoothing =
        static_cast<MovementSmoothing>((static_cast<int>(smoothing) + 1) % std::size(kSmoothingNames));
    RefreshSettingsIcons();
}

void UIManager::ClickTilt() {
    Tilt& tilt = R::get->controls->tilt;
    // Full is left as it is; otherwise a click switches between Basic and None.
    if (tilt != Tilt::Full) tilt = tilt == Tilt::Basic ? Tilt::None : Tilt::Basic;
    RefreshSettingsIcons();
}

}  // namespace game
