#pragma once

#include "sdk/Ads.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/Consent.h"
#include "sdk/RemoteItems.h"

namespace sdk {

struct SessionConfig {
    /// Either may be empty.
    std::filesystem::path analyticsFile;
    std::filesystem::path remoteItemsFile;
    /// Unset in headless runs, which settle consent at once.
    Translate translate;
};

/// The services for one launch of the game, all simulated on this machine. The front end or the test makes
/// one once the runtime and the preferences are up; game code goes through `Brindlecore`.
class Session {
public:
    Session(const SessionConfig& config, AdPolicy& adPolicy);
    ~Session();
    Session(const Session&) = delete;

    static bool IsRunning();
    static Session& Current();

    Ads ads;
    AnalyticsLog analytics;
    Consent consent;
    RemoteItems remoteItems;
};

}  // namespace sdk
