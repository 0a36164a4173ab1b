#pragma once

#include "sdk/AnalyticsEvent.h"

namespace game {

/// The game's custom analytics events.
class AnalyticsHelper {
public:
    static void TrackCustomEvent(const std::string& eventName, const sdk::Properties& eventProperties = {});
    static void PlayFromSagaMapEvent();
    static void ScrollMainMenu(int index);
};

}  // namespace game
