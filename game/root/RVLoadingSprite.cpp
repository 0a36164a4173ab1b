/*
 * Switches a video button between a waiting look and its own look. Being enabled or clicked starts
 * a check, which after a short delay either restores the button or spins the loading picture and
 * subscribes to the next loaded video. At most one tween and one subscription are held, and
 * StopWaiting drops both before each new check, when a video is ready and when the object is
 * disabled.
 */
#include "game/root/RVLoadingSprite.h"

#include "engine/tween/TransformTweens.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using sdk::Brindlecore;

constexpr float kCheckDelay = 0.1f;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void RVLoadingSprite::Awake() {
    if (!RVButton) RVButton = gameObject()->GetComponent<Button>();
    if (!DefaultImage) DefaultImage = gameObject()->GetComponent<Image>();
    if (RVButton) RVButton->onClick.Add(this, [this] { Check(); });
}

void RVLoadingSprite::Check() {
    // The click that brought us here may have hidden the button; being enabled checks again.
    if (!isActiveAndEnabled()) return;
    StopWaiting();
    if (DefaultImage) {
        // Taken once only: a later check may find the loading picture still showing and would
        // store that as the normal look.
        if (!_defaultLook) _defaultLook = {DefaultImage->sprite, DefaultImage->color};
        // Killing the spin can leave the picture partly turned.
        DefaultImage->transform()->localRotation = kNoRotation;
    }
    // Off during the delay as well, until ShowReady turns it on again.
    SetInteractable(false);
    _currentTween = Tweens::DelayedCall(this, kCheckDelay, [this] { TestAvailability(); });
}

void RVLoadingSprite::TestAvailability() {
    if (Brindlecore::IsRewardedVideoAvailable()) return ShowReady();
    if (DefaultImage) {
        DefaultImage->sprite = LoadingSprite;
        DefaultImage->color = kWhite;
        _currentTween = TweenLocalSpin(DefaultImage->transform(), {0, 0, 360}, kTurnSeconds);
        _currentTween.SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
    _subscription = Brindlecore::SubscribeOnRewardedVideoLoaded([this](bool loaded) {
        // A report of a failed load changes nothing: the picture keeps spinning and the
        // subscription stays.
        if (loaded) ShowReady();
    });
}

void RVLoadingSprite::ShowReady() {
    // The spin must end before the rotation is reset below, or it would go on turning the restored
    // picture.
    StopWaiting();
    SetInteractable(true);
    if (!DefaultImage || !_defaultLook) return;
    DefaultImage->sprite = _defaultLook->sprite;
    DefaultImage->color = _defaultLook->color;
    DefaultImage->transform()->localRotation = kNoRotation;
}

// May be called with nothing pending. Both callbacks hold `this`, so neither may stay behind once
// the object is disabled.
void RVLoadingSprite::StopWaiting() {
    _currentTween.Kill();
    if (_subscription) Brindlecore::UnSubscribeOnRewardedVideoLoaded(*_subscription);
    _subscription.reset();
}

void RVLoadingSprite::SetInteractable(bool interactable) {
    // With HandleInteractivity off, the button's state is left entirely to others.
    if (HandleInteractivity && RVButton) RVButton->interactable = interactable;
}

}  // namespace game
