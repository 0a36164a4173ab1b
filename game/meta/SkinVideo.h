#pragma once

#include "game/Prelude.h"

namespace game {

/// Asks for a rewarded video through the player tracker. `done` hears whether it was watched to the end,
/// unless `owner` is gone by then.
void ShowSkinVideo(const Object* owner, const std::string& placement, std::function<void(bool)> done);

}  // namespace game
