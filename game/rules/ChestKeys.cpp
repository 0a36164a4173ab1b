#include "game/rules/ChestKeys.h"

#include <cstdlib>

#include "engine/core/Random.h"

namespace game {

int LevelsToWait(int keysHeld) {
    return keysHeld == 0 ? 3 : 2;
}

bool ShouldSpawnKey(bool roomIsOn, int currentLevel, int lastCollectedKey, int keysHeld) {
    // Summed in a wider type: a stored level near the top of an int must not wrap round to "due".
    const long long due = static_cast<long long>(lastCollectedKey) + LevelsToWait(keysHeld);
    return roomIsOn && currentLevel >= chestkeys::kFirstLevel && currentLevel >= due;
}

bool BoardMayCarryKey(const KeyBoard& board) {
    const bool gotBonusCube = board.levelsWithoutBonusCube == 0 && board.boostersOn &&
                              board.currentLevel >= board.firstLevelWithPowerups;
    return !board.isBoss && !gotBonusCube && board.starCubes <= 0 &&
           board.threeStarMoves >= chestkeys::kMinThreeStarMoves;
}

std::optional<Coord> PickKeyCell(int gridWidth, int gridHeight,
                                 const std::function<bool(Coord)>& isFreeGround) {
    for (int attempt = 0; attempt < chestkeys::kPlacementTries; ++attempt) {
        const Coord cell{Random::Range(1, gridWidth), Random::Range(1, gridHeight)};
        // A board one cell wide or deep has no cell off its first row or column.
        if (cell.x >= gridWidth || cell.y >= gridHeight) continue;
        if (isFreeGround(cell)) return cell;
    }
    return std::nullopt;
}

Vec3 KeyLocalPosition(Coord cell, int gridWidth, int gridHeight) {
    return {cell.x - gridWidth / 2.0f + 0.5f, chestkeys::kHeight, cell.y - gridHeight / 2.0f + 0.5f};
}

std::optional<int> CellsUntil(Coord from, Coord to, Coord cell) {
    const auto between = [](int a, int b, int v) { return (a <= v && v <= b) || (b <= v && v <= a); };
    if (cell == from) return std::nullopt;
    if (from.y == to.y && cell.y == from.y && between(from.x, to.x, cell.x)) return std::abs(cell.x - from.x);
    if (from.x == to.x && cell.x == from.x && between(from.y, to.y, cell.y)) return std::abs(cell.y - from.y);
    return std::nullopt;
}

}  // namespace game
