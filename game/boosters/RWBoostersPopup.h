#pragma once

#include "engine/ui/Text.h"
#include "game/root/FullscreenPopup.h"

namespace game {

/// Offers three boosters of one kind for a video, in the permanent mode: at the start of some levels, and
/// when the last moves run short.
class RWBoostersPopup : public FullscreenPopup {
public:
    Ref<GameObject> bombIcon, colorIcon, movesUpIcon;
    /// The slot that the offer fills: 0 the bomb, 1 the colour change, 2 the extra moves.
    int addedBooster = 0;
    int amountGained = 3;
    Ref<Text> amountText;

    void Init() override;
    /// Stops the board's input, except on the map.
    void Show(const std::string& _text, bool isKey) override;
    void Hide(bool anim) override;
    /// Chooses the booster on offer without showing it.
    void DecideBooster();
    /// The reward of a video watched to its end, once a showing.
    void GetBooster();

private:
    bool rewarded_ = false;
};

}  // namespace game
