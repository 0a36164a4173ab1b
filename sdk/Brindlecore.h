#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/JsonNode.h"
#include "engine/core/Event.h"
#include "sdk/AnalyticsEvent.h"

namespace sdk {

inline constexpr char kSessionCountKey[] = "ZORVEX_ANALYTICS_SESSION_COUNT";

struct BrindlecoreInitCallbackResult {
    bool adsConsent = false;
    bool analyticsConsent = false;
};

/// The game's one door to the publisher's services. It needs a live `Session`. Every callback arrives on
/// the main thread, and every ad request is completed exactly once, also when nothing was shown.
class Brindlecore {
public:
    using InitHandler = std::function<void(BrindlecoreInitCallbackResult)>;
    using BoolHandler = std::function<void(bool)>;

    /// Called once consent is settled; at once when it is already.
    static void SubscribeOnInitFinishedEvent(InitHandler handler);
    static void ShowGDPRSettings(engine::Action onClosed);

    /// The remotely configured record named `Record::kName`, or a default one.
    template <class Record>
    static Record GetItemOrDefault() {
        Record record;
        const bool found =
            ReadItem(Record::kName, [&](const engine::JsonNode& item) { from_json(item, record); });
        return found ? record : Record();
    }

    static bool IsRewardedVideoAvailable();
    static bool IsInterstitialAvailable();
    /// `onComplete` hears whether the video was watched to the end.
    static void ShowRewardedVideo(BoolHandler onComplete, const std::string& placement);
    static void ShowInterstitial(engine::Action onComplete, bool ignoreConditions,
                                 const std::string& placement);
    /// The last two belong to ad formats that this game does not use; it passes -1.
    static void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirst, int delayInSecondsBetween,
                                                    int maxGamesBetween, int delayInSecondsAfterRewardedVideo,
                                                    int, float);
    /// `handler` hears every change of the videos' availability until it is unsubscribed.
    static engine::SubscriptionId SubscribeOnRewardedVideoLoaded(BoolHandler handler);
    static void UnSubscribeOnRewardedVideoLoaded(engine::SubscriptionId subscription);
    static void OnRewardedVideoButtonShown(const std::string& placement);
    static void ShowBanner(engine::Action onShown);

    static void OnGameStarted(const std::string& level, const Properties& properties = {},
                              const Properties& context = {});
    static void OnGameFinished(bool completed, float score, const std::string& level,
                               const Properties& properties = {}, const Properties& context = {});
    static void TrackCustomEvent(const std::string& name, const Properties& properties,
                                 const std::string& type, const std::vector<int>& providers,
                                 const Properties& context);

private:
    static bool ReadItem(const std::string& name, const std::function<void(const engine::JsonNode&)>& read);
};

class AnalyticsStorageHelper {
public:
    static const AnalyticsStorageHelper Instance;

    /// Games started on this device, over all sessions.
    int GetGameCount() const;
};

}  // namespace sdk
