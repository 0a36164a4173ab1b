#pragma once

#include "game/boosters/PowerupManager.h"

namespace game {

/// The booster manager of a play scene with what it shows on the board: the reticle, the bomb and the
/// paint, their blasts and their sounds.
PowerupManager* AddPowerupManager();

}  // namespace game
