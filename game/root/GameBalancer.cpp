/*
 * Copies the balancing numbers from the remote config once, in Awake, and then blends between
 * their two ends by the player's profile. Config values that change after Awake are not picked up.
 */
#include "game/root/GameBalancer.h"

#include "game/root/PlayerTypeTracker.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

void GameBalancer::Awake() {
    const AdaptedGame& config = RemoteConfigLoader::AdaptedGame;
    m_MoveMultiplierEasy = {config.EASYLevel1Multiplier, config.EASYLevel2Multiplier,
                            config.EASYLevel3Multiplier};
    m_MoveMultiplierHard = {config.HARDLevel1Multiplier, config.HARDLevel2Multiplier,
                            config.HARDLevel3Multiplier};
    // In this and the following pairs x is the RV value and y the FS value; swapping them would
    // reverse Pace.
    delayInSecondsBeforeFirstInterstitialAd = {config.RVdelayInSecondsBeforeFirstInterstitialAd,
                                               config.FSdelayInSecondsBeforeFirstInterstitialAd};
    delayInSecondsBetweenInterstitialAds = {config.RVdelayInSecondsBetweenInterstitialAds,
                                            config.FSdelayInSecondsBetweenInterstitialAds};
    maxGamesBetweenInterstitialAds = {config.RVmaxGamesBetweenInterstitialAds,
                                      config.FSmaxGamesBetweenInterstitialAds};
    delayInSecondsBetweenRewardedVideoAndInterstitial = {
        config.RVdelayInSecondsBetweenRewardedVideoAndInterstitial,
        config.FSdelayInSecondsBetweenRewardedVideoAndInterstitial};
}

int GameBalancer::Pace(Vec2 range) {
    const float t = std::clamp(PlayerTypeTracker::MonetizationProfile(), 0.0f, 1.0f);
    // Rounds down: a range of 60 to 30 at t = 0.25 gives 52.5, returned as 52.
    return static_cast<int>(std::floor(range.x + (range.y - range.x) * t));
}

Vec3 GameBalancer::Multipliers() const {
    // The clamp keeps the result between the two sets: 0 gives the easy one, 1 the hard one.
    const float t = std::clamp(PlayerTypeTracker::DifficultyProfile(), 0.0f, 1.0f);
    return m_MoveMultiplierEasy + (m_MoveMultiplierHard - m_MoveMultiplierEasy) * t;
}

}  // namespace game
