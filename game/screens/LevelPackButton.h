#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/rules/LevelLists.h"

namespace game {

/// One pack on the pack list: locked with its price, unlocked with the levels won, or complete.
class LevelPackButton : public Component {
public:
    static constexpr char kTutoPackLevel[] = "TutoPackLevel";

    Ref<Text> titleLocked, progressionPrice;
    Ref<Text> titleUnlocked, progressionUnlocked;
    Ref<Image> progressionFill;
    Ref<Text> titleComplete, progressionComplete;
    Ref<RectTransform> locked, unlocked, complete;
    /// Switched on when the pack is bought.
    Ref<GameObject> unlockFX;
    LevelPackData packData;
    /// Points at the first pack the player can afford, once.
    Ref<RectTransform> TutoHand;
    /// Takes the pack's own picture, when it names one.
    Ref<Image> icon;
    bool isUnlocked = true;
    int price = 0;

    void Init(const LevelPackData& data);
    void OnClick();
    /// The unlock popup took the coins.
    void OnUnlocked();
    void ShowFXandSwitchToUnlocked();

private:
    void ShowOnly(const Ref<RectTransform>& look);
    void ShowTutoHand();
    void HideTutoHand();
};

}  // namespace game
