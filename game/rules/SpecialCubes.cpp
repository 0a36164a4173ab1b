/*
 * Picks cubes by drawing at random and rejecting unsuitable ones, with a budget of draws that
 * grows with the board so that the loops end even when no cube qualifies.
 */
#include "game/rules/SpecialCubes.h"

#include "engine/core/Random.h"

namespace game {

using engine::Random;

std::optional<int> PickBonusCube(const std::vector<CubeState>& cubes) {
    if (cubes.empty()) return std::nullopt;
    // Ten cubes allow 31 draws.
    for (std::size_t draws = 3 * cubes.size() + 1; draws > 0; --draws) {
        const int index = Random::Index(cubes.size());
        if (!cubes[index].IsSpecial()) return index;
    }
    return std::nullopt;
}

std::vector<int> PickStarCubes(const std::vector<CubeState>& cubes, int amount,
                               std::optional<int> bonusIndex) {
    std::vector<int> chosen;
    if (cubes.empty()) return chosen;
    for (std::size_t draws = 2 * cubes.size() + 1; draws > 0 && std::ssize(chosen) < amount; --draws) {
        const int index = Random::Index(cubes.size());
        // An empty `bonusIndex` equals no index, so it excludes nothing. Rejected draws use up the
        // budget too.
        const bool taken = index == bonusIndex || std::ranges::count(chosen, index) > 0;
        if (!taken && !cubes[index].isCountdown) chosen.push_back(index);
    }
    return chosen;
}

}  // namespace game
