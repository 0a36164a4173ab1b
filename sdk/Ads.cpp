/*
 * Gates ad requests and reports how each one ends. Request decides at once and announces the
 * decision, then either completes with false or hands over to the policy, whose closing callback
 * records the times that later pacing reads.
 */
#include "sdk/Ads.h"

#include <utility>

#include "engine/core/Time.h"

namespace sdk {

using engine::Time;

void Ads::Request(AdKind kind, const std::string& placement, bool ignoreConditions,
                  std::function<void(bool)> onComplete) {
    const bool shown = !showing_ && IsAvailable(kind) && (ignoreConditions || ConditionsAllowInterstitial());
    requested.Invoke({kind, placement, shown});
    if (!onComplete) onComplete = [](bool) {};
    if (!shown) return onComplete(false);

    showing_ = true;
    policy_.Present(kind, placement, [this, kind, onComplete](bool watched) {
        // Clears `showing_` first, so that `onComplete` can itself request another ad.
        OnClosed(kind);
        onComplete(watched);
    });
}

void Ads::Update() {
    policy_.Update();
    const bool available = IsAvailable(AdKind::RewardedVideo);
    if (std::exchange(videoWasAvailable_, available) != available) videoAvailabilityChanged.Invoke(available);
}

bool Ads::ConditionsAllowInterstitial() const {
    const auto passed = [](int seconds, double since) {
        return Time::time() - since + engine::kTimeTolerance >= seconds;
    };
    if (lastVideoTime_ && !passed(conditions.afterVideo, *lastVideoTime_)) return false;
    // Before the first interstitial only the session's time counts; finished games do not shorten
    // this wait.
    if (!lastInterstitialTime_) return passed(conditions.beforeFirst, 0);
    // With the defaults, three games finished within 12 seconds are enough, without waiting for
    // 30.
    return passed(conditions.between, *lastInterstitialTime_) ||
           gamesSinceInterstitial_ >= conditions.maxGamesBetween;
}

void Ads::OnClosed(AdKind kind) {
    showing_ = false;
    if (kind == AdKind::RewardedVideo) {
        lastVideoTime_ = Time::time();
    } else {
        lastInterstitialTime_ = Time::time();
        gamesSinceInterstitial_ = 0;
    }
}

}  // namespace sdk
