/*
 * Forwards the game's static calls to the current Session, which holds the consent, remote items,
 * ads and analytics. The calls that report events build their own fields and meet in Track, which
 * merges in the caller's and records a single event. The count of started games is kept in Prefs
 * instead.
 */
#include "sdk/Brindlecore.h"

#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"
#include "sdk/Session.h"

namespace sdk {
namespace {

using engine::Prefs;

constexpr char kGameCountKey[] = "ZORVEX_ANALYTICS_GAME_COUNT";

void Track(std::string name, Properties fields, const Properties& properties = {},
           const Properties& context = {}) {
    // `insert` leaves existing keys alone, so the event's own fields win over `properties`, and
    // those over `context`. A "level" among the properties does not replace the `level` given to
    // OnGameStarted.
    fields.insert(properties.begin(), properties.end());
    fields.insert(context.begin(), context.end());
    Session::Current().analytics.Record({std::move(name), std::move(fields)});
}

}  // namespace

void Brindlecore::SubscribeOnInitFinishedEvent(InitHandler handler) {
    Session::Current().consent.WhenSettled(std::move(handler));
}

void Brindlecore::ShowGDPRSettings(engine::Action onClosed) {
    Session::Current().consent.Ask(std::move(onClosed));
}

bool Brindlecore::ReadItem(const std::string& name,
                           const std::function<void(const engine::JsonNode&)>& read) {
    // GetItemOrDefault fills its record through `read` and discards it for a fresh default when
    // this returns false.
    return Session::Current().remoteItems.Read(name, read);
}

bool Brindlecore::IsRewardedVideoAvailable() {
    return Session::Current().ads.IsAvailable(AdKind::RewardedVideo);
}

bool Brindlecore::IsInterstitialAvailable() {
    return Session::Current().ads.IsAvailable(AdKind::Interstitial);
}

void Brindlecore::ShowRewardedVideo(BoolHandler onComplete, const std::string& placement) {
    // The `true` skips the pacing meant for interstitials; the request still fails while another
    // ad is showing or no video is ready.
    Session::Current().ads.Request(AdKind::RewardedVideo, placement, true, std::move(onComplete));
}

void Brindlecore::ShowInterstitial(engine::Action onComplete, bool ignoreConditions,
                                   const std::string& placement) {
    // The watched flag is dropped, so the caller learns that the request is over but not whether
    // an ad was shown.
    Session::Current().ads.Request(AdKind::Interstitial, placement, ignoreConditions, [onComplete](bool) {
        if (onComplete) onComplete();
    });
}

void Brindlecore::SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirst,
                                                      int delayInSecondsBetween, int maxGamesBetween,
                                                      int delayInSecondsAfterRewardedVideo, int, float) {
    // The values are matched to the struct's fields by position. As they are all int, reordering
    // InterstitialConditions would swap them without an error.
    Session::Current().ads.conditions = {delayInSecondsBeforeFirst, delayInSecondsBetween, maxGamesBetween,
                                         delayInSecondsAfterRewardedVideo};
}

engine::SubscriptionId Brindlecore::SubscribeOnRewardedVideoLoaded(BoolHandler handler) {
    // Handlers hear changes only; the present state comes from IsRewardedVideoAvailable.
    return Session::Current().ads.videoAvailabilityChanged.Add(std::move(handler));
}

void Brindlecore::UnSubscribeOnRewardedVideoLoaded(engine::SubscriptionId subscription) {
    // Components unsubscribe as they are destroyed, which at exit is after the session has ended.
    if (Session::IsRunning()) Session::Current().ads.videoAvailabilityChanged.Remove(subscription);
}

void Brindlecore::OnRewardedVideoButtonShown(const std::string& placement) {
    Track("rewarded_video_button_shown", {{"placement", placement}});
}

void Brindlecore::ShowBanner(engine::Action onShown) {
    Session::Current().ads.bannerShown = true;
    if (onShown) onShown();
}

void Brindlecore::OnGameStarted(const std::string& level, const Properties& properties,
                                const Properties& context) {
    // Counted before the event is recorded, so a listener that reads the count finds this game
    // included. It also grows while analytics are not allowed, since that is tested only in
    // Record.
    Prefs::SetInt(kGameCountKey, engine::SaturatingAdd(Prefs::GetInt(kGameCountKey), 1));
    Track("game_started", {{"level", level}}, properties, context);
}

void Brindlecore::OnGameFinished(bool completed, float score, const std::string& level,
                                 const Properties& properties, const Properties& context) {
    // Lost games count too. With `maxGamesBetween` at 3, the third game finished since the last
    // interstitial ends the wait between two of them.
    Session::Current().ads.CountGame();
    Track("game_finished", {{"completed", completed}, {"score", score}, {"level", level}}, properties,
          context);
}

void Brindlecore::TrackCustomEvent(const std::string& name, const Properties& properties,
                                   const std::string& type, const std::vector<int>& providers,
                                   const Properties& context) {
    Track(name, {{"type", type}, {"providers", providers}}, properties, context);
}

// Holds no data of its own: GetGameCount reads the preferences at each call.
const AnalyticsStorageHelper AnalyticsStorageHelper::Instance;

int AnalyticsStorageHelper::GetGameCount() const {
    return Prefs::GetInt(kGameCountKey);
}

}  // namespace sdk
