/*
 * Puts the announcement behind a remote switch: Show passes it on only while the map events are
 * disabled, and ForceShow skips that test.
 */
#include "game/screens/UnlockMissionPopup.h"

#include "game/root/RemoteConfigLoader.h"

namespace game {

void UnlockMissionPopup::Show(const std::string& message, bool isKey) {
    if (!RemoteConfigLoader::SagaMapConfig.IsEventEnabled) ForceShow(message, isKey);
}

void UnlockMissionPopup::ForceShow(const std::string& message, bool isKey) {
    FullscreenPopup::Show(message, isKey);
}

}  // namespace game
