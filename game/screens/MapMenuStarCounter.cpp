/*
 * Attaches a live balance counter to the star label as the object wakes, and does nothing while
 * map events are off.
 */
#include "game/screens/MapMenuStarCounter.h"

#include "game/meta/BalanceCounters.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

void MapMenuStarCounter::Awake() {
    if (!RemoteConfigLoader::SagaMapConfig.IsEventEnabled) return;
    m_BankCounter = gameObject()->AddComponent<BankCounter>();
    m_BankCounter->Text = gameObject()->GetComponentInChildren<Text>();
}

}  // namespace game
