#pragma once

#include "engine/core/RunState.h"
#include "game/Prelude.h"

namespace game {

/// Keeps the stored profile of the player, each figure in [0, 1], up to date after every game and every
/// ad. Ads go through it for that reason. One lives for the whole run, with the balancer on its object.
class PlayerTypeTracker : public Component {
public:
    static inline Event<int> OnFsDisplayed;
    static inline const RunState::Reset runScoped_ = RunState::Keep(OnFsDisplayed);

    /// Makes the run's tracker and balancer unless they exist. Call it once the configuration is loaded.
    static void EnsureExists();

    static float UserSkill();
    /// Rises with games played and falls with videos started.
    static float MonetizationProfile();
    static float DifficultyProfile();
    static int NbFSDisplayed();

    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType);
    void ShowInterstitial(Action onComplete, bool ignoreConditions, const std::string& interstitialType);
    void OnGameEnd(bool isWin);
    void AdaptDifficulty();

protected:
    void Awake() override;
};

}  // namespace game
