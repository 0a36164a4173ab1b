#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/PowerupButton.h"

namespace game {

/// The row of booster buttons under the board, the selected booster with its description and the cancel
/// button, and in the permanent mode the colour chooser.
class PowerupPanel : public Component {
public:
    // Authored with the scene.
    /// Makes one button; each is a `PowerupButton`.
    Prefab buttonTemplate;
    Ref<RectTransform> selectedPanel;
    Ref<RectTransform> buttonHolder;
    Ref<Image> iconSelected;
    Ref<Text> textDescSelected;
    Ref<RectTransform> selectColorPanel;
    /// Holds a `ChooseColorBombButton` for every colour that a board can show.
    Ref<RectTransform> colorChooseParent;

    /// One per slot, from `Init` on.
    std::vector<Ref<PowerupButton>> listButtons;

    void Init();
    void SetVideoButtonOnFirstEmpty();
    void Shake();
    void ClearButton(int buttonID);
    void UpdateButtonAmount(int id, int amount, float delay);
    void UpdateAllButtonsAmount();
    void ShowSelectedPanel();
    void HideSelectedPanel();
    void ClickCancelPowerup();
    void ShowSelectColorPanel();
    void HideSelectColorPanel();

    /// Whether the button of that slot has been made.
    bool HasButton(int id) const { return id >= 0 && id < std::ssize(listButtons) && listButtons[id]; }

private:
    Sequence AnimUpdateAmount(int id, int amount, float delay);
};

}  // namespace game
