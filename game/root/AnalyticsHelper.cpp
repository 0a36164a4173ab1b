/*
 * Both named events go through TrackCustomEvent, which sends them under "custom" to the two
 * providers chosen by number.
 */
#include "game/root/AnalyticsHelper.h"

#include "game/root/R.h"
#include "sdk/Brindlecore.h"

namespace game {

void AnalyticsHelper::TrackCustomEvent(const std::string& eventName, const sdk::Properties& eventProperties) {
    constexpr int kOwnAnalytics = 0;
    constexpr int kSecondProvider = 1;
    sdk::Brindlecore::TrackCustomEvent(eventName, {}, "custom", {kOwnAnalytics, kSecondProvider},
                                       eventProperties);
}

void AnalyticsHelper::PlayFromSagaMapEvent() {
    // R::get is dereferenced unchecked, so the root must exist by now; the bank's value goes out
    // as "stars".
    TrackCustomEvent("playFromSaga", {{"skinID", R::get->currentSkin}, {"stars", R::get->m_Bank}});
}

void AnalyticsHelper::ScrollMainMenu(int index) {
    TrackCustomEvent("scrollMainMenu", {{"ID", index}});
}

}  // namespace game
