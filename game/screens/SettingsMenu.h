#pragma once

#include "engine/ui/Text.h"
#include "game/screens/ToggleButton.h"

namespace game {

/// The settings page of the main menu: haptics, music and sound effects, the privacy choices and the
/// game's version. The play scenes' settings write the same stored keys.
class SettingsMenu : public Component {
public:
    Ref<ToggleButton> haptics;
    Ref<ToggleButton> music;
    Ref<ToggleButton> sfx;
    Ref<Text> textVersion;

    void Awake() override;
    virtual void Init();
    void OnClickHaptics();
    void OnClickMusic();
    void OnClickSFX();
    void OnClickGDPR();

private:
    void ShowVersion();
};

}  // namespace game
