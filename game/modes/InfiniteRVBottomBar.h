#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The tab of the unlock-timer page: it offers the videos, with a dot now and then, until the paint mode is
/// unlocked, and the paint mode afterwards, with a dot while some element can be bought.
class InfiniteRVBottomBar : public Component {
public:
    Ref<engine::Image> Image;
    Ref<engine::Text> Text;
    /// The dot.
    Ref<GameObject> Notification;
    Sprite RVSprite, PaintSprite;
    /// Text keys of its name, before the unlock and after.
    std::string RVText, PaintText;

    /// The share of starts without a dot, even with a video to offer.
    static constexpr float kNoDotChance = 0.25f;

    void HideNotif();
    void OnUnlock();

protected:
    void Start() override;

private:
    void Show(const Sprite& sprite, const std::string& textKey);
};

}  // namespace game
