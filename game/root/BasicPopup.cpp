/*
 * Init must run before the first Show, because it records the authored backdrop alpha that Show
 * fades up to from zero.
 */
#include "game/root/BasicPopup.h"

#include "engine/tween/VisualTweens.h"
#include "game/root/U.h"

namespace game {

void BasicPopup::Init() {
    baseAlphaBack = U::GetAlpha(background);
}

void BasicPopup::Show() {
    gameObject()->SetActive(true);
    TweenAlpha(U::SetAlpha(background.get(), 0), baseAlphaBack, 0.15f).SetEase(Ease::OutQuad);
    PopIn(popup, 0.9f, 0.2f);
}

}  // namespace game
