#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The light popup of the tutorials: it animates in and is gone at once.
class BasicPopup : public Component {
public:
    Ref<Image> background;
    Ref<RectTransform> popup;

    void Init();
    void Show();
    void Hide() { HideInstant(); }
    void HideInstant() { gameObject()->SetActive(false); }

private:
    float baseAlphaBack = 0;
};

}  // namespace game
