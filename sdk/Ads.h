#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "sdk/AdPolicy.h"

namespace sdk {

/// An interstitial may be shown once `beforeFirst` seconds of the session have passed and never within
/// `afterVideo` seconds of a rewarded video. The next one waits for `between` seconds or for
/// `maxGamesBetween` finished games, whichever comes first.
struct InterstitialConditions {
    int beforeFirst = 30;
    int between = 30;
    int maxGamesBetween = 3;
    int afterVideo = 5;

    bool operator==(const InterstitialConditions&) const = default;
};

struct AdRequest {
    AdKind kind;
    std::string placement;
    bool shown;
};

/// Paces the ads, shows one at a time and completes every request exactly once.
class Ads {
public:
    explicit Ads(AdPolicy& policy)
        : policy_(policy), videoWasAvailable_(IsAvailable(AdKind::RewardedVideo)) {}

    InterstitialConditions conditions;
    bool bannerShown = false;
    engine::Event<bool> videoAvailabilityChanged;
    engine::Event<const AdRequest&> requested;

    bool IsAvailable(AdKind kind) const { return policy_.IsReady(kind); }
    /// A request that shows nothing is completed, as not watched, before this returns.
    void Request(AdKind kind, const std::string& placement, bool ignoreConditions,
                 std::function<void(bool)> onComplete);
    void CountGame() { ++gamesSinceInterstitial_; }
    void Update();

private:
    bool ConditionsAllowInterstitial() const;
    void OnClosed(AdKind kind);

    AdPolicy& policy_;
    bool videoWasAvailable_;
    bool showing_ = false;
    std::optional<double> lastInterstitialTime_;
    std::optional<double> lastVideoTime_;
    int gamesSinceInterstitial_ = 0;
};

}  // namespace sdk
