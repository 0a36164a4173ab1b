/*
 * Gives access to the scene's manager, answers whether the paint mode is open to the player, and
 * builds the decoration scene on waking.
 */
#include "game/modes/CalmoraManager.h"

#include "game/modes/Calmora3DHandler.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "sdk/Brindlecore.h"

namespace game {

using Config = RemoteConfigLoader;

CalmoraManager* CalmoraManager::Instance() {
    // Covers calls made before Awake() has set the instance.
    if (!_instance) _instance = FindObjectOfType<CalmoraManager>();
    return _instance.get();
}

bool CalmoraManager::IsUnlocked(int offset) {
    if (Config::ComingSoonRV.IsEnabled) return InfiniteRVScreen::UnlockDone();
    const int progress = Config::LevelPack.IsEnabled ? sdk::AnalyticsStorageHelper::Instance.GetGameCount()
                         : R::get                    ? R::get->lastLevelFinished
                                                     : 0;
    // With LEVEL_UNLOCK at 8, offset 0 opens at a progress of 8 and offset 2 at 10.
    return progress >= offset + LEVEL_UNLOCK;
}

void CalmoraManager::Awake() {
    // Set before the early return, so Instance() finds the manager even with the mode off.
    _instance = this;
    if (!Config::CalmoraConfig.IsEnabled || !m_Calmora3DHandlerPrefab) return;
    GameObject* scene = Instantiate(m_Calmora3DHandlerPrefab, transform());
    auto* handler = scene ? scene->GetComponent<Calmora3DHandler>() : nullptr;
    if (handler) handler->Init(m_Calmora3DHandlerCamera.get(), m_Calmora3DHandlerLight.get());
}

}  // namespace game
