/*
 * Offers a video to clear countdowns that have run out. Accepting removes them and hands the
 * controls back; declining loses the level.
 */
#include "game/screens/SaveMePopup.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/board/Controller.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {

void SaveMePopup::Init() {
    // Read before OnShow sets the alpha to 0, since the fade needs this value as its target.
    baseAlphaBack = U::GetAlpha(background);
}

void SaveMePopup::OnShow() {
    TweenAlpha(U::SetAlpha(background.get(), 0), baseAlphaBack, 0.15f).SetEase(Ease::OutQuad);
}

void SaveMePopup::OnPanelAppears() {
    // Completing an earlier shake puts the icon back where it belongs.
    shake_.Kill(true);
    shake_ = TweenShakePosition(icon, 10, 15, 20, 90);
}

void SaveMePopup::Hide() {
    R::get->controls->Restart();
    HideInstant();
}

void SaveMePopup::SavePlayer() {
    // The countdowns go before Hide restarts the controls.
    R::get->RemoveAtZeroCountdowns();
    Hide();
}

void SaveMePopup::ClickSaveMeButton() {
    OfferVideo("RV_SaveMe", [this] { SavePlayer(); });
}

void SaveMePopup::ClickIgnoreButton() {
    if (!TakeAnswer()) return;
    if (m_RvOpportunity) m_RvOpportunity->Ignored();
    LoseLevel();
}

}  // namespace game
