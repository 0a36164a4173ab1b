/*
 * Keeps the player's name in the preferences; both directions pass through the same cleaning, so
 * callers need not do it.
 */
#include "game/screens/Username.h"

#include "engine/store/Prefs.h"
#include "game/root/PrefKeys.h"
#include "game/rules/PlayerName.h"

namespace game {

std::string StoredUsername() {
    return CleanPlayerName(engine::Prefs::GetString(keys::kUsername));
}

void StoreUsername(std::string_view name) {
    engine::Prefs::SetString(keys::kUsername, CleanPlayerName(name));
}

}  // namespace game
