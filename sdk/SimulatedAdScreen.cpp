/*
 * Shows a timed pretend ad and reports whether it was watched to the end. Present builds the
 * screen and notes the start, Update redraws the ring and the countdown, and both buttons lead to
 * Close, which removes the screen and answers the callback. Each of them takes the time from
 * secondsLeft, so no separate counter can drift.
 */
#include "sdk/SimulatedAdScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace sdk {

using namespace engine;

void SimulatedAdScreen::Present(AdKind kind, const std::string& placement,
                                std::function<void(bool)> onClosed) {
    onClosed_ = std::move(onClosed);
    startTime_ = Time::time();
    duration_ = kind == AdKind::RewardedVideo ? kVideoSeconds : kInterstitialSeconds;

    // The placement is the game's business, not the player's: it goes to the log only.
    Log::Info("Simulated ", kind == AdKind::RewardedVideo ? "rewarded video" : "interstitial", " for \"",
              placement, "\"");

    constexpr Color kAccent = Color::Rgb(0x3CCB7F);
    RectTransform* root = CreateOverlay("SimulatedAd", Color::Rgb(0x15172B));
    screen_ = root->gameObject();
    AddText(AddElement(root, "Title", {0, 430}, {900, 120}), translate_("Sdk.Advertisement"), 80);

    AddImage(AddElement(root, "Track", {0, 0}, {400, 400}), {"Sprites/ring"}, kWhite.WithAlpha(0.12f));
    ring_ = AddImage(AddElement(root, "Ring", {0, 0}, {400, 400}), {"Sprites/ring"}, kAccent);
    ring_->fillMethod = FillMethod::Radial360;
    ring_->fillOrigin = FillOrigin::Top;
    countdown_ = AddText(AddElement(root, "Countdown", {0, 0}, {280, 260}), "", 170);

    RectTransform* close = AddElement(root, "CloseAd", {-100, -100}, {120, 120}, anchor::kTopRight);
    AddImage(close, {"Sprites/close"}, kWhite.WithAlpha(0.8f));
    AddButton(close, nullptr, [this] { Close(); });
    continueButton_ = AddElement(root, "ContinueAfterAd", {0, -430}, {560, 140});
    AddOverlayButton(continueButton_, translate_("Sdk.Continue"), kAccent, [this] { Close(); });
    // Gives the first frame its ring and number and hides the continue button, without waiting for
    // the next Update.
    Update();
}

void SimulatedAdScreen::Update() {
    if (!onClosed_ || !screen_) return;
    // With 2 of 5 seconds left the ring is 1 - 2/5 = 0.6 full.
    ring_->fillAmount = 1 - secondsLeft() / duration_;
    // Rounding up shows 3 for 2.1 seconds, and 0 only once the time is over.
    countdown_->text = std::to_string(static_cast<int>(std::ceil(secondsLeft())));
    continueButton_->gameObject()->SetActive(secondsLeft() == 0);
}

void SimulatedAdScreen::Close() {
    Destroy(screen_);
    // The result is worked out before the callback runs, and the member is already empty by then,
    // so the callback may present another ad.
    if (onClosed_) std::exchange(onClosed_, nullptr)(secondsLeft() == 0);
}

float SimulatedAdScreen::secondsLeft() const {
    // The clamp yields exactly 0 at the end, which the comparisons with 0 rely on. The tolerance
    // lets a frame that lands just short of the end count as the end.
    return std::max(static_cast<float>(duration_ - (Time::time() - startTime_) - kTimeTolerance), 0.0f);
}

}  // namespace sdk
