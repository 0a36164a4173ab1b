#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/screens/ContinuePopup.h"

namespace game {

/// Offers to clear the countdowns that have run out for a video; declining loses the level.
class SaveMePopup : public ContinuePopup {
public:
    Ref<Image> background;
    Ref<Transform> icon;

    void Init();
    /// Gives the board back to the player.
    void Hide();
    void SavePlayer();

    void ClickSaveMeButton();
    void ClickIgnoreButton();

protected:
    void OnShow() override;
    void OnPanelAppears() override;

private:
    float baseAlphaBack = 0;
    Tween shake_;
};

}  // namespace game
