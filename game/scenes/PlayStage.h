#pragma once

#include <array>

#include "game/board/LevelManager.h"

namespace game {

// What the two play scenes have in common.

/// Four colours by `CubeType`, as 0xRRGGBB.
using Palette = std::array<std::uint32_t, kBoardColorCount>;

ZoneColor MakeZone(const Palette& palette);
void AddController();
/// Off until the win switches it on.
GameObject* AddConfetti(std::vector<Color> colors);

}  // namespace game
