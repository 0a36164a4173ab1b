#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "game/rules/BoardTypes.h"
#include "game/rules/Prelude.h"

namespace game {

// Keys for the chest room stand on some boards of the main mode. "The current level" here is the count of
// finished levels, so the level being played is one more.

namespace chestkeys {
/// No key before this many finished levels.
inline constexpr int kFirstLevel = 7;
/// A board that three stars need fewer moves on is too short to carry a key.
inline constexpr int kMinThreeStarMoves = 4;
inline constexpr int kPlacementTries = 10;
/// Above a cell's centre, at a cube's height.
inline constexpr float kHeight = 0.6f;
inline constexpr float kTurnDegrees = -90;
}  // namespace chestkeys

/// Boards to go without a key after one was picked up: longer while none is held.
int LevelsToWait(int keysHeld);

/// Whether the player is due a key on this level.
bool ShouldSpawnKey(bool roomIsOn, int currentLevel, int lastCollectedKey, int keysHeld);

/// What of a board decides whether it may carry a key.
struct KeyBoard {
    int currentLevel = 0;
    bool isBoss = false;
    /// The count of boards in a row without a bonus cube, which the board's set-up has just updated.
    int levelsWithoutBonusCube = 0;
    bool boostersOn = false;
    int firstLevelWithPowerups = 0;
    int starCubes = 0;
    int threeStarMoves = 0;
};
/// A boss, a board that got the bonus cube, one with star cubes and a short one carry none.
bool BoardMayCarryKey(const KeyBoard& board);

/// Draws up to ten cells off the first row and column, and takes the first that `isFreeGround` accepts;
/// none after ten misses. Only cells inside the grid are offered to it.
std::optional<Coord> PickKeyCell(int gridWidth, int gridHeight,
                                 const std::function<bool(Coord)>& isFreeGround);

/// The centre of a cell at cube height, in the frame of the board, which centres the grid on its origin.
Vec3 KeyLocalPosition(Coord cell, int gridWidth, int gridHeight);

/// How many cells a cube that slides from `from` to `to` moves before it stands on `cell`; none when its
/// path does not go through the cell. The cell it starts on is not on its path.
std::optional<int> CellsUntil(Coord from, Coord to, Coord cell);

}  // namespace game
