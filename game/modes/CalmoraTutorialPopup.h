#pragma once

#include "engine/assets/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// Welcomes the player to the paint mode on its first opening with two paint, which fly to the counter.
class CalmoraTutorialPopup : public Component {
public:
    Sprite PaintSprite;
    /// Where the paint flies: the paint counter.
    Ref<RectTransform> Destination;

    static constexpr int kGift = 2;

    /// `callback` runs once the paint has landed.
    void Show(Action callback);
    /// Its button.
    void OnClicked();
    /// One paint landed. It needs no popup: paint still in the air when the scene closes lands all the same.
    static void OnTick();
    void OnAnimDone();

private:
    Action _callback;
};

}  // namespace game
