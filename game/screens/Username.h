#pragma once

#include <string>
#include <string_view>

namespace game {

// The player's name on the leaderboards, stored under "Username". It goes through `CleanPlayerName` both
// ways, so that a name stored by an older game or a damaged store shows as safely as a typed one.

std::string StoredUsername();
void StoreUsername(std::string_view name);

}  // namespace game
