/*
 * Prepares the stored player data and brings up the first playable scene. LoadGame fills in
 * missing defaults, applies the remote ad pacing, decides between puzzle and map by the last
 * finished level, and starts LoadingScene. That sequence loads the scene in the background and
 * holds back its activation. The remote configuration and the settings must be ready beforehand,
 * as both supply values here.
 */
#include "game/root/LoadingScreenManager.h"

#include "engine/assets/ModelAsset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "game/board/LevelPacksManager.h"
#include "game/root/FeatureModels.h"
#include "game/root/PrefKeys.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

constexpr int kSessionsWithDefaultPacing = 2;
constexpr char kHasInitKey[] = "HasInit";
constexpr float kLongestHoldSeconds = 5;

}  // namespace

void LoadingScreenManager::LoadGame() {
    InitPlayerPrefs();
    // Comes before kLastLevelFinished is read below, since that key may still hold what pack mode
    // stored.
    if (!RemoteConfigLoader::LevelPack.IsEnabled) LevelPacksManager::RestoreSagaProgress();

    const auto& pacing = RemoteConfigLoader::AdFrequencyD1Configuration;
    // A session count of 2 still keeps the default pacing; 3 is the first to take the remote
    // values.
    if (Prefs::GetInt(sdk::kSessionCountKey) > kSessionsWithDefaultPacing && pacing.IsEnable) {
        sdk::Brindlecore::SetInterstitialAdsDisplayConditions(
            pacing.delayInSecondsBeforeFirstInterstitialAd, pacing.delayInSecondsBetweenInterstitialAds,
            pacing.maxGamesBetweenInterstitialAds, pacing.delayInSecondsBetweenRewardedVideoAndInterstitial,
            -1, -1);
    }

    const bool isNewPlayer = Prefs::GetInt(keys::kLastLevelFinished) <= 0;
    if (isNewPlayer) {
        // Taking the front is possible because ReadPacks refuses an empty pack list.
        ReloadSceneSettings::currentPackID = settings->levelPacks.front().ID;
        ReloadSceneSettings::currentLevelID = 0;
    }
    // The map's models are the bulk of building it; they are read while the loading screen holds.
    if (!isNewPlayer)
        Resources::ReadAhead<Model>(
            {std::begin(models::kBuiltWithTheMap), std::end(models::kBuiltWithTheMap)});
    StartSequence(LoadingScene(isNewPlayer ? mainSceneIndex : mapSceneIndex));
    settings->SetPowerUpUnlockValues();
}

// The first launch writes every default, even over keys that exist. Later launches add only absent
// keys, so a save that lacks one entry gets that entry and keeps the rest of its values.
void LoadingScreenManager::InitPlayerPrefs() {
    using Value = std::variant<int, std::string>;
    // The variant lets one table hold numbers and texts. The first pack's key is set to 1 so that
    // the player starts with one pack open.
    const std::pair<std::string, Value> defaults[] = {
        {keys::kHasTilt, 1},
        {keys::kHasHaptic, 0},
        {keys::kHasMusic, 1},
        {keys::kHasSfx, 1},
        {keys::kDebugFlow, 0},
        {keys::kBank, 0},
        {keys::kCurrency, 0},
        {keys::kUsername, "YOU"},
        {keys::kSkin, 0},
        {"PopupNewMissionShowed", 0},
        {"BombHandShowed", 0},
        {keys::kTimeNextLifeShouldReturn, FormatUniversal(Platform::Current().clock.UtcNow())},
        {keys::kLivesWhenLastChecked, RemoteConfigLoader::LivesSystemConfig.maxLives},
        {keys::PackUnlocked(settings->levelPacks.front().ID), 1},
        {"TutoPackLevel", 0},
        {keys::kTutoBoosterShown, 0},
    };
    // A launch killed halfway through the first one would otherwise leave music off and no name for good.
    const bool firstLaunch = Prefs::GetInt(kHasInitKey) == 0;
    std::vector<std::pair<std::string, Value>> missing;
    for (const auto& entry : defaults) {
        if (firstLaunch || !Prefs::HasKey(entry.first)) missing.push_back(entry);
    }
    if (missing.empty()) return;

    std::string repaired;
    if (firstLaunch) Log::Info("RESTART PLAYERPREF");
    Prefs::Together([&] {
        for (const auto& [key, value] : missing) {
            if (const int* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
            if (const std::string* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
            repaired += Concat(repaired.empty() ? "" : ", ", key);
        }
        // Last, and in the same transaction: the flag may stand only for a complete set.
        Prefs::SetInt(kHasInitKey, 1);
    });
    if (!firstLaunch) Log::Warning("First-launch values were missing and are stored again: ", repaired);
}

Sequence LoadingScreenManager::LoadingScene(int index) {
    Log::Info("Before Wait");
    co_await Wait(waitTime);
    Log::Info("After Wait async");

    // Activation stays off until the loop below ends, so the loading screen remains while the
    // scene is read.
    const std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(index);
    load->allowSceneActivation = false;
    // The limit counts from the end of waitTime, not from the start of the sequence. A load that
    // completes after 2 seconds goes on at once, and a stalled one is released after about 5. The
    // tolerance stops rounding from adding a frame.
    const double deadline = Time::time() + kLongestHoldSeconds - kTimeTolerance;
    while (Time::time() < deadline && load->progress < 1) co_await NextFrame();
    load->allowSceneActivation = true;
}

}  // namespace game
