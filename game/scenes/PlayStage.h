#pragma once

#include <array>

#include "game/board/LevelManager.h"
#include "game/scenes/BoardPalettes.h"

namespace game {

// What the two play scenes have in common.

ZoneColor MakeZone(const Palette& palette);
void AddController();
/// Off until the win switches it on.
GameObject* AddConfetti(std::vector<Color> colors);

}  // namespace game
