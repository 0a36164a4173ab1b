#include "game/root/LoadingScreenManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "game/root/PrefKeys.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

constexpr int kSessionsWithDefaultPacing = 2;
constexpr float kLongestHoldSeconds = 5;

}  // namespace

void LoadingScreenManager::LoadGame() {
    InitPlayerPrefs();

    const auto& pacing = RemoteConfigLoader::AdFrequencyD1Configuration;
    if (Prefs::GetInt(sdk::kSessionCountKey) > kSessionsWithDefaultPacing && pacing.IsEnable) {
        sdk::Brindlecore::SetInterstitialAdsDisplayConditions(
            pacing.delayInSecondsBeforeFirstInterstitialAd, pacing.delayInSecondsBetweenInterstitialAds,
            pacing.maxGamesBetweenInterstitialAds, pacing.delayInSecondsBetweenRewardedVideoAndInterstitial,
            -1, -1);
    }

    const bool isNewPlayer = Prefs::GetInt(keys::kLastLevelFinished) <= 0;
    if (isNewPlayer) {
        ReloadSceneSettings::currentPackID = settings->levelPacks.front().ID;
        ReloadSceneSettings::currentLevelID = 0;
    }
    StartSequence(LoadingScene(isNewPlayer ? mainSceneIndex : mapSceneIndex));
    settings->SetPowerUpUnlockValues();
}

void LoadingScreenManager::InitPlayerPrefs() {
    if (Prefs::GetInt("HasInit") != 0) return;
    Log::Info("RESTART PLAYERPREF");
    Prefs::SetInt("HasInit", 1);
    Prefs::SetInt(keys::kHasTilt, 1);
    Prefs::SetInt(keys::kHasHaptic, 0);
    Prefs::SetInt(keys::kHasMusic, 1);
    Prefs::SetInt(keys::kHasSfx, 1);
    Prefs::SetInt(keys::kDebugFlow, 0);
    Prefs::SetInt(keys::kBank, 0);
    Prefs::SetInt(keys::kCurrency, 0);
    Prefs::SetString(keys::kUsername, "YOU");
    Prefs::SetInt(keys::kSkin, 0);
    Prefs::SetInt("PopupNewMissionShowed", 0);
    Prefs::SetInt("BombHandShowed", 0);
    Prefs::SetString("TimeNextLifeShouldReturn", FormatUniversal(Platform::Current().clock.UtcNow()));
    Prefs::SetInt("LivesWhenLastChecked", RemoteConfigLoader::LivesSystemConfig.maxLives);
    Prefs::SetInt(settings->levelPacks.front().ID + "Unlocked", 1);
    Prefs::SetInt("TutoPackLevel", 0);
    Prefs::SetInt(keys::kTutoBoosterShown, 0);
}

Sequence LoadingScreenManager::LoadingScene(int index) {
    Log::Info("Before Wait");
    co_await Wait(waitTime);
    Log::Info("After Wait async");

    const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(index);
    load->allowSceneActivation = false;
    const double deadline = Time::time() + kLongestHoldSeconds - kTimeTolerance;
    while (Time::time() < deadline && load->progress < 1) co_await NextFrame();
    load->allowSceneActivation = true;
}

}  // namespace game
