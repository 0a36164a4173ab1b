/*
 * Show and Hide each run as a timed sequence started through Animate, so at most one of them is in
 * progress. The object is activated before the show sequence starts and deactivated as the last
 * step of the hide sequence, once the panel has shrunk.
 */
#include "game/root/FullscreenPopup.h"

#include "engine/tween/TransformTweens.h"
#include "game/root/Localization.h"
#include "game/root/U.h"

namespace game {
namespace {

constexpr float kPanelDelay = 0.1f;
constexpr float kPanelSeconds = 0.3f;
// Counted from the panel's appearance, so the later element comes about 1.0 s after Show: 0.1 +
// 0.9.
constexpr float kLaterElementDelay = 0.9f;
constexpr float kSpinSeconds = 1.5f;

}  // namespace

void FullscreenPopup::Init() {
    backAlpha = U::GetAlpha(background);
    HideInstant();
}

void FullscreenPopup::Show(const std::string& message, bool isKey) {
    gameObject()->SetActive(true);
    if (!message.empty()) UpdateText(isKey ? Localization::GetTranslation(message) : message);
    Animate(AnimShow());
}

void FullscreenPopup::Hide(bool anim) {
    if (!anim || !isActiveAndEnabled()) return HideInstant();
    Animate(AnimHide());
}

void FullscreenPopup::HideInstant() {
    gameObject()->SetActive(false);
}

void FullscreenPopup::UpdateText(const std::string& message) {
    if (text) text->text = message;
}

void FullscreenPopup::Animate(Sequence animation) {
    animation_.Stop();
    // The panel's tween runs apart from the sequence that started it. Without this kill, an
    // interrupted pop-in would go on scaling the panel against the hide.
    panelTween_.Kill();
    animation_ = StartSequence(std::move(animation));
}

Sequence FullscreenPopup::AnimShow() {
    SetActive(laterElement, false);
    SetActive(popup, false);
    co_await Wait(kPanelDelay);

    SetActive(popup, true);
    panelTween_ = PopIn(popup, kPanelSeconds, 0.5f);
    SpinLoadingIcon();
    co_await Wait(kLaterElementDelay);
    SetActive(laterElement, true);
}

Sequence FullscreenPopup::AnimHide() {
    panelTween_ = TweenScale(popup, 0, kPanelSeconds).SetEase(Ease::InBack);
    co_await Wait(kPanelSeconds);
    SetActive(popup, false);
    SpinLoadingIcon();
    HideInstant();
}

void FullscreenPopup::SpinLoadingIcon() {
    if (iconLoading) TweenLocalSpin(iconLoading, {0, 0, 360}, kSpinSeconds).SetEase(Ease::Linear);
}

}  // namespace game
