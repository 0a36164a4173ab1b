#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns the player's profile into interstitial pacing and move multipliers.
class GameBalancer : public Component {
public:
    int GetDelayInSecondsBeforeFirstInterstitialAd() const {
        return Pace(delayInSecondsBeforeFirstInterstitialAd);
    }
    int GetDelayInSecondsBetweenInterstitialAds() const { return Pace(delayInSecondsBetweenInterstitialAds); }
    int GetMaxGamesBetweenInterstitialAds() const { return Pace(maxGamesBetweenInterstitialAds); }
    int GetDelayInSecondsBetweenRewardedVideoAndInterstitial() const {
        return Pace(delayInSecondsBetweenRewardedVideoAndInterstitial);
    }

    // Crossed on purpose: the remote fields count from the tightest budget, the tiers from the first levels.
    float GetLevel1Multiplier() const { return Multipliers().z; }
    float GetLevel2Multiplier() const { return Multipliers().y; }
    float GetLevel3Multiplier() const { return Multipliers().x; }

protected:
    void Awake() override;

private:
    static int Pace(Vec2 range);
    Vec3 Multipliers() const;

    Vec3 m_MoveMultiplierEasy{1};
    Vec3 m_MoveMultiplierHard{1};
    // x is the value for a video watcher, y for a player who never watches one.
    Vec2 delayInSecondsBeforeFirstInterstitialAd{0};
    Vec2 delayInSecondsBetweenInterstitialAds{0};
    Vec2 maxGamesBetweenInterstitialAds{0};
    Vec2 delayInSecondsBetweenRewardedVideoAndInterstitial{0};
};

}  // namespace game
