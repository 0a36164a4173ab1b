#pragma once

#include <optional>
#include <vector>

#include "game/rules/CubeState.h"

namespace game {

// Both draw a limited number of times from the shared generator, so they may come up short.

/// The index of a cube that has nothing special about it yet.
std::optional<int> PickBonusCube(const std::vector<CubeState>& cubes);
/// The indexes of up to `amount` cubes that are neither the bonus cube nor on a countdown.
std::vector<int> PickStarCubes(const std::vector<CubeState>& cubes, int amount,
                               std::optional<int> bonusIndex);

}  // namespace game
