/*
 * Shows and changes the player's settings. Init sets the toggles from the current state, and a
 * click flips the live flag, stores it as 0 or 1 and moves the toggle to match. Haptics live in
 * HapticManager, music and sound in R.
 */
#include "game/screens/SettingsMenu.h"

#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "game/root/HapticManager.h"
#include "game/root/Localization.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/SoundManager.h"
#include "sdk/Brindlecore.h"

namespace game {

void SettingsMenu::Init() {
    // Toggles are prepared first; a setting that is off then keeps the look this gives it.
    for (ToggleButton* toggle : {haptics.get(), music.get(), sfx.get()}) toggle->Init();
    if (Prefs::GetInt(keys::kHasHaptic) == 1) haptics->SetOnInstant();
    if (R::get->hasMusic) music->SetOn();
    if (R::get->hasSfx) sfx->SetOn();
    ShowVersion();
}

void SettingsMenu::Awake() {
    // The label contains translated words, so it is rebuilt when the language changes.
    Localization::languageChanged.Add(this, [this] { ShowVersion(); });
}

void SettingsMenu::ShowVersion() {
    if (textVersion)
        textVersion->text =
            Localization::GetTranslation("Settings.GameVersion") + Platform::Current().device.AppVersion();
}

void SettingsMenu::OnClickHaptics() {
    // A reference, so the flip below changes the manager's own flag.
    bool& active = HapticManager::instance->hapticActived;
    active = !active;
    Prefs::SetInt(keys::kHasHaptic, active ? 1 : 0);
    active ? haptics->SetOn() : haptics->SetOff();
}

void SettingsMenu::OnClickMusic() {
    R& root = *R::get;
    const bool wasOn = root.hasMusic;
    Prefs::SetInt(keys::kHasMusic, wasOn ? 0 : 1);
    root.hasMusic = !wasOn;
    if (wasOn) {
        // The sound manager may be absent; the choice is stored and shown all the same.
        if (SoundManager::get) SoundManager::get->musicSource->Pause();
        music->SetOff();
    } else {
        if (SoundManager::get) SoundManager::get->TurnOn();
        music->SetOn();
    }
}

void SettingsMenu::OnClickSFX() {
    R& root = *R::get;
    const bool wasOn = root.hasSfx;
    Prefs::SetInt(keys::kHasSfx, wasOn ? 0 : 1);
    root.hasSfx = !wasOn;
    wasOn ? sfx->SetOff() : sfx->SetOn();
}

void SettingsMenu::OnClickGDPR() {
    sdk::Brindlecore::ShowGDPRSettings(nullptr);
}

}  // namespace game
