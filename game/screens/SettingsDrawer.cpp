/*
 * Folds the settings card in and out by tweening its vertical scale and its alpha together. Open
 * and Close both go through Animate, and closing_ marks a card on its way out as not open, so a
 * toggle then reopens it.
 */
#include "game/screens/SettingsDrawer.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.22f;
constexpr float kCloseSeconds = 0.15f;
/// How far folded the card is when it starts to unfold and when it is gone.
constexpr float kFoldedScale = 0.4f;

}  // namespace

void SettingsDrawer::Open() {
    closing_ = false;
    gameObject()->SetActive(true);
    // A running tween means the card is partly folded; it then carries on from there instead of
    // jumping back to the start.
    if (!unfold_.IsActive()) {
        card->localScale = {1, kFoldedScale, 1};
        if (auto* group = card->gameObject()->GetComponent<CanvasGroup>()) group->alpha = 0;
    }
    Animate(1, 1, kOpenSeconds, Ease::OutBack);
}

void SettingsDrawer::Close() {
    if (!IsOpen()) return;
    closing_ = true;
    Animate(kFoldedScale, 0, kCloseSeconds, Ease::InQuad);
    unfold_.OnComplete([this] {
        closing_ = false;
        gameObject()->SetActive(false);
    });
}

void SettingsDrawer::Animate(float scale, float alpha, float seconds, Ease ease) {
    // Also drops a pending close, whose completion would switch off a drawer just reopened.
    unfold_.Kill();
    fade_.Kill();
    unfold_ = TweenScale(card, {1, scale, 1}, seconds).SetEase(ease);
    if (auto* group = card->gameObject()->GetComponent<CanvasGroup>())
        fade_ = TweenAlpha(group, alpha, seconds);
}

}  // namespace game
