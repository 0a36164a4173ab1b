/*
 * Adjusts the player's skill, difficulty and monetization figures and passes ads on to the SDK.
 * The figures live in Prefs, not in members, so the static getters need no instance. A finished
 * game arrives through R::OnGameEnd and can move all three, a rewarded video lowers the
 * monetization figure, and an interstitial raises a counter. The GameBalancer on the same object
 * then supplies the pacing for interstitials.
 */
#include "game/root/PlayerTypeTracker.h"

#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"
#include "game/board/Level.h"
#include "game/board/LevelManager.h"
#include "game/root/AnalyticsHelper.h"
#include "game/root/GameBalancer.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using sdk::Brindlecore;

constexpr char c_UserSkillKey[] = "PTT_US";
constexpr char c_MonetizationProfileKey[] = "PTT_MP";
constexpr char c_DifficultyProfileKey[] = "PTT_DP";
constexpr char c_NbFSDisplayedKey[] = "PTT_FSD";
constexpr int kReportEveryXLevels = 10;

Ref<PlayerTypeTracker> liveTracker;

// Clamping here keeps the figures within bounds, so callers can add and subtract freely.
void Store(const char* key, float value) {
    Prefs::SetFloat(key, std::clamp(value, 0.0f, 1.0f));
}

}  // namespace

void PlayerTypeTracker::EnsureExists() {
    if (liveTracker) return;
    GameObject* object = GameObject::Create("PlayerTypeTracker");
    object->AddComponent<PlayerTypeTracker>();
    // ShowInterstitial fetches the balancer from the tracker's own object, so the two have to be
    // added together.
    object->AddComponent<GameBalancer>();
}

void PlayerTypeTracker::Awake() {
    // A second tracker leaves before it subscribes; otherwise each game would be counted twice.
    if (liveTracker) return Destroy(gameObject());
    liveTracker = this;
    gameObject()->DontDestroyOnLoad();
    R::OnGameEnd.Add(this, [this](bool isWin) { OnGameEnd(isWin); });
}

float PlayerTypeTracker::UserSkill() {
    return Prefs::GetFloat(c_UserSkillKey);
}

float PlayerTypeTracker::MonetizationProfile() {
    // An unknown player starts at 0.5, which OnGameEnd does not yet treat as avoiding videos,
    // because it tests for more than 0.5.
    return Prefs::GetFloat(c_MonetizationProfileKey, 0.5f);
}

float PlayerTypeTracker::DifficultyProfile() {
    return Prefs::GetFloat(c_DifficultyProfileKey);
}

int PlayerTypeTracker::NbFSDisplayed() {
    return Prefs::GetInt(c_NbFSDisplayedKey);
}

void PlayerTypeTracker::ShowRewardedVideo(std::function<void(bool)> onComplete,
                                          const std::string& rewardedType) {
    // A completed video takes 0.5 to 0.4, an abandoned one to 0.45. The profile is stored before
    // onComplete runs, so the caller's code sees the new figure.
    const auto complete = [onComplete](bool completed) {
        Store(c_MonetizationProfileKey, MonetizationProfile() - (completed ? 0.1f : 0.05f));
        if (onComplete) onComplete(completed);
    };
    Brindlecore::ShowRewardedVideo(complete, rewardedType);
}

void PlayerTypeTracker::ShowInterstitial(Action onComplete, bool ignoreConditions,
                                         const std::string& interstitialType) {
    const auto complete = [onComplete] {
        if (onComplete) onComplete();
        // The count rises after onComplete and before the event, so listeners receive the new
        // total. It stays at the largest int instead of overflowing.
        Prefs::SetInt(c_NbFSDisplayedKey, SaturatingAdd(NbFSDisplayed(), 1));
        OnFsDisplayed.Invoke(NbFSDisplayed());
    };
    Brindlecore::ShowInterstitial(complete, ignoreConditions, interstitialType);

    if (!RemoteConfigLoader::AdaptedGame.IsEnabled) return;
    const GameBalancer& balancer = *gameObject()->GetComponent<GameBalancer>();
    Brindlecore::SetInterstitialAdsDisplayConditions(
        balancer.GetDelayInSecondsBeforeFirstInterstitialAd(),
        balancer.GetDelayInSecondsBetweenInterstitialAds(), balancer.GetMaxGamesBetweenInterstitialAds(),
        balancer.GetDelayInSecondsBetweenRewardedVideoAndInterstitial(), -1, -1);
}

void PlayerTypeTracker::OnGameEnd(bool isWin) {
    const R& root = *R::get;
    if (!root.levelManager) return;
    // Brings the level's difficulty to the scale of the profile: 7 becomes 0.7.
    const float difficulty = root.levelManager->level->lvlDifficulty / 10.0f;
    // Both verdicts are taken before anything is stored, so they describe the player as the game
    // began.
    const bool wasChallenge = UserSkill() <= difficulty;
    const bool avoidsVideos = MonetizationProfile() > 0.5f;

    if (isWin) {
        // A perfect win on a challenging level gains 0.1, either merit alone 0.05, and a plain win
        // on an easy level nothing.
        const float gain = (wasChallenge ? 0.05f : 0) + (root.IsPerfectWin() ? 0.05f : 0);
        Store(c_DifficultyProfileKey, DifficultyProfile() + gain);
        Store(c_UserSkillKey, UserSkill() + gain);
    } else if (wasChallenge) {
        Store(c_UserSkillKey, UserSkill() - 0.05f);
        if (avoidsVideos) Store(c_DifficultyProfileKey, DifficultyProfile() - 0.2f);
    } else {
        // Losing a level below one's skill costs twice as much as losing a challenge. For a player
        // who avoids videos the difficulty drops to just under the lost level, 0.6 giving 0.5; for
        // others it eases by 0.01.
        Store(c_UserSkillKey, UserSkill() - 0.1f);
        Store(c_DifficultyProfileKey, avoidsVideos ? difficulty - 0.1f : DifficultyProfile() - 0.01f);
    }
    AdaptDifficulty();
    // Ten games outweigh one completed video.
    Store(c_MonetizationProfileKey, MonetizationProfile() + 0.01f);

    if (root.lastLevelFinished % kReportEveryXLevels != 0) return;
    AnalyticsHelper::TrackCustomEvent("PlayerType", {{"Level", root.CurrentLevel()},
                                                     {"MonetizationProfile", MonetizationProfile()},
                                                     {"DifficultyProfile", DifficultyProfile()}});
}

void PlayerTypeTracker::AdaptDifficulty() {
    // Acts only when difficulty is more than 0.3 ahead of skill. With skill 0.2 and difficulty
    // 0.6, the difficulty becomes 0.3; at 0.4 it would stay.
    if (UserSkill() < DifficultyProfile() - 0.3f) Store(c_DifficultyProfileKey, UserSkill() + 0.1f);
}

}  // namespace game
