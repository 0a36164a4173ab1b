/*
 * Plays swipes on a list of cubes that the caller owns, with the tiles kept here as a scratch
 * board. Play puts the uncollected cubes on the grid, lets the move rules slide them, then deals
 * with ice, goals and countdowns in that order. `onBoard_` points into the caller's list and is
 * rebuilt at the start of each Play.
 */
#include "tools/levels/Puzzle.h"

namespace tools {
namespace {

using namespace game;

/// By `Direction`.
constexpr std::string_view kLetters = "RDLU";

}  // namespace

Puzzle::Puzzle(const LevelTemplate& board) : grid_(board.gridWidth, std::vector<Tile*>(board.gridHeight)) {
    for (const CellLayout& cell : board.cells) tiles_.push_back({cell});
    // Pointers are taken only once `tiles_` is full, as a push_back could move the tiles. Places
    // without a cell stay null.
    for (Tile& tile : tiles_) grid_[tile.x][tile.y] = &tile;
}

bool Puzzle::Play(Cubes& cubes, Direction direction) {
    // The grid is left empty between moves, so that any position can be played on it next.
    onBoard_.clear();
    for (CubeState& cube : cubes) {
        if (!IsCollected(cube)) grid_[cube.x][cube.y]->currentCube = onBoard_.emplace_back(&cube);
    }
    const bool moved = ResolveMove(grid_, onBoard_, direction);
    for (const CubeState* cube : onBoard_) grid_[cube->x][cube->y]->ghostCube = nullptr;
    // A swipe that moves nothing breaks no ice and costs no countdown.
    if (!moved) return false;

    for (const CubeState* cube : onBoard_) {
        if (!BreaksIce(grid_, *cube, direction)) continue;
        for (CubeState* link : IceChain(onBoard_, cube->coord(), direction)) link->isIce = false;
    }
    RemoveCubesOnGoals(grid_, onBoard_);
    for (CubeState* cube : onBoard_) cube->countdown -= cube->isCountdown;
    return true;
}

bool Puzzle::IsWon(const Cubes& cubes) const {
    // An empty list counts as won.
    return std::ranges::all_of(cubes, [this](const CubeState& cube) { return IsCollected(cube); });
}

bool Puzzle::IsLost(const Cubes& cubes) const {
    return std::ranges::any_of(cubes, &CubeState::HasRunOut);
}

char LetterOf(Direction direction) {
    return kLetters[static_cast<int>(direction)];
}

std::optional<Direction> DirectionOf(char letter) {
    const auto index = kLetters.find(letter);
    return index == kLetters.npos ? std::nullopt : std::optional(static_cast<Direction>(index));
}

}  // namespace tools
