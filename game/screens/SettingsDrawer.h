#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"

namespace game {

/// The settings of play: a card that unfolds from the top of the screen and folds away again, at its
/// button or at a tap anywhere outside it. Its object covers the screen while the card is out, to catch
/// that tap; it is inactive while the card is away.
class SettingsDrawer : public Component {
public:
    /// Pinned by its top edge, and with a canvas group.
    Ref<RectTransform> card;

    bool IsOpen() const { return gameObject()->activeSelf() && !closing_; }
    void Toggle() { IsOpen() ? Close() : Open(); }
    void Open();
    void Close();

private:
    void Animate(float scale, float alpha, float seconds, Ease ease);

    bool closing_ = false;
    Tween unfold_, fade_;
};

}  // namespace game
