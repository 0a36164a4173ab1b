/*
 * Shows ads as sequences that a caller can wait on. Each sequence raises a flag on the root, asks
 * playerType to show the ad and waits until the flag falls. The ad's completion reaches the live
 * root through a free function, and OnEndRewardedVideo or OnEndInterstitial lowers the flag there.
 * The gate for new players applies to interstitials only.
 */
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "game/board/LevelManager.h"
#include "game/board/LevelPacksManager.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using sdk::Brindlecore;

// The count must exceed this. The win of level 11 still has lastLevelFinished at 10 when the ad is
// asked for, so the win of level 12 is the first to pass.
constexpr int kLevelsWithoutInterstitials = 10;

// An ad can outlast the scene that asked for it, so its completion goes to whichever root is live then.
void EndRewardedVideoOnLiveRoot(bool watched) {
    if (R::get) R::get->OnEndRewardedVideo(watched);
}

void EndInterstitialOnLiveRoot() {
    if (R::get) R::get->OnEndInterstitial();
}

}  // namespace

bool R::CanShowRewardedVideo() {
    return Brindlecore::IsRewardedVideoAvailable() || Platform::Current().isEditor;
}

Sequence R::ShowAndWaitForRewardedVideo(std::string adName) {
    // Cleared before the early exits, so that a caller whose request is refused does not read the
    // result of the video before.
    watchedRVTillTheEnd = false;
    if (!CanShowRewardedVideo()) {
        Log::Info("VIDEO NOT LOADED");
        co_return;
    }
    if (isOnRewardedVideo) {
        Log::Info("ALREADY ON RV");
        co_return;
    }
    // Raised before the request: a completion that came during the call would otherwise be
    // overwritten, and the wait below would not end.
    isOnRewardedVideo = true;
    Log::Info("START RV");
    playerType->ShowRewardedVideo(EndRewardedVideoOnLiveRoot, adName);
    co_await Until([this] { return !isOnRewardedVideo; });
    Log::Info("END RV, watched = ", watchedRVTillTheEnd ? "True" : "False");
}

void R::OnEndRewardedVideo(bool watched) {
    // The result is written before the flag falls, because the waiting sequence reads it as soon
    // as it resumes. In the editor each video counts as watched.
    watchedRVTillTheEnd = watched || Platform::Current().isEditor;
    isOnRewardedVideo = false;
}

bool R::IsPastInterstitialGate() const {
    if (RemoteConfigLoader::LevelPack.IsEnabled) {
        // With packs on, the pack decides and not the level count: pack number 0 has no
        // interstitials, nor has a scene without a level manager.
        return levelManager && levelPacksManager->GetPackNumber(levelManager->currentPackID) != 0;
    }
    const auto& earlier = RemoteConfigLoader::EarlierAds;
    return lastLevelFinished > (earlier.IsEnabled ? earlier.levelAds : kLevelsWithoutInterstitials);
}

Sequence R::ShowAndWaitForInterstitial(std::string adName) {
    Log::Info("START FS");
    if (isOnInterstitial || !IsPastInterstitialGate()) co_return;

    if (!Brindlecore::IsInterstitialAvailable()) {
        Prefs::SetInt("NeedNetworkCheck", 1);
        if (ui && ui->airplaneFightPopup) {
            Log::Info("Show airplane fight popup");
            ui->airplaneFightPopup->ShowPopup();
        }
    }
    isOnInterstitial = true;
    playerType->ShowInterstitial(EndInterstitialOnLiveRoot, false, adName);
    co_await Until([this] { return !isOnInterstitial; });
    Log::Info("END FS");
}

void R::OnEndInterstitial() {
    isOnInterstitial = false;
}

}  // namespace game
