#pragma once

#include <map>
#include <optional>

#include "game/rules/LevelTemplate.h"
#include "game/rules/MoveRules.h"

namespace game::swipe {

// The arithmetic of the swipe mode, apart from any scene, so that the level tool plays missions by the
// very rules of the game.

/// Shares of the board's capacity, in percent: what one refill adds, and the fill that it raises the
/// board to.
struct RefillShares {
    float percentageOfGridToRespawn = 10;
    float minPercentageOfGridFilled = 50;
};

/// To the nearest integer, a half to the even neighbour.
int RoundHalfToEven(float value);

/// The outer ring of cells never counts and the ring inside it, where the goals are, counts whole; only
/// the cells within that are tested, and count when they are ground.
template <class CellHandle>
int GridMaxCapacity(const Grid<CellHandle>& grid) {
    const int width = static_cast<int>(grid.size());
    const int height = width > 0 ? static_cast<int>(grid[0].size()) : 0;
    int capacity = (width - 2) * (height - 2);
    for (int x = 2; x <= width - 3; ++x) {
        for (int y = 2; y <= height - 3; ++y) capacity -= grid[x][y]->type != TileType::Ground;
    }
    return capacity;
}

/// The cells inside the ring of goals, less the obstacles there: what the board can hold.
inline int InnerRoom(int capacity, int width, int height) {
    return capacity - 2 * (width + height) + 12;
}

struct RefillPlan {
    enum class Limit { None, AtCapacity, RaisedToMinimum };
    int amount = 0;
    Limit limit = Limit::None;
};

/// How many cubes a refill drops onto a board of `capacity` that holds `cubesOnBoard`, in single
/// precision as the game always did. Zero or less when the board is full.
RefillPlan PlanRefill(int capacity, int cubesOnBoard, int width, int height, RefillShares shares);

/// The half that a swipe has just emptied; the middle line belongs to neither half.
bool IsInEmptiedHalf(Coord cell, Direction swipe, int width, int height);

/// The free ground cells of the emptied half, column by column.
template <class CellHandle, class CubeHandle>
std::vector<Coord> RefillCandidates(const Grid<CellHandle>& grid, const std::vector<CubeHandle>& cubes,
                                    Direction swipe) {
    const int width = static_cast<int>(grid.size());
    const int height = width > 0 ? static_cast<int>(grid[0].size()) : 0;
    std::vector<Coord> candidates;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const bool taken = std::ranges::any_of(
                cubes, [&](const CubeHandle& cube) { return cube->x == x && cube->y == y; });
            if (grid[x][y]->type == TileType::Ground && !taken &&
                IsInEmptiedHalf({x, y}, swipe, width, height))
                candidates.push_back({x, y});
        }
    }
    return candidates;
}

/// The side whose goal colour a new cube takes, in the order of the roll.
enum class Side { Top, Left, Right, Bottom };

/// From a uniform roll in [0, 1]; none for a roll outside it.
std::optional<Side> RollSide(float roll);
CubeType ColorOf(Side side, const LevelProperties& walls);
/// From a uniform roll in [0, 1], kept inside the list although the roll may be exactly 1.
int PickCandidate(float roll, int count);
/// Which of a mission's cube templates a new cube of `color` is made from: its own for `Cube2` to `Cube4`,
/// the first for any other.
int TemplateIndexOf(CubeType color);

/// The budget and the star counts all come from the board's three-star count; the stars themselves are
/// `SwipeStarsForMoves`.
constexpr int TwoStarMoves(int nbMoves3Star) {
    return 2 * nbMoves3Star;
}
constexpr int BudgetFor(int nbMoves3Star) {
    return 3 * nbMoves3Star;
}

/// Cubes to absorb by colour. Only `Cube1` to `Cube4` can have a goal.
using ColorCounts = std::map<CubeType, int>;

/// What a colour reads in `counts`: 0 for one that is not there, which is not added either.
inline int CountOf(const ColorCounts& counts, CubeType color) {
    const auto found = counts.find(color);
    return found == counts.end() ? 0 : found->second;
}

/// A total goal other than 0 wins on the total alone; otherwise every colour with a goal must meet it,
/// so that a mission with no goal at all is won by its first move.
bool IsMissionWon(int cubesToSwipeGoal, int totalCubesSwiped, const ColorCounts& goals,
                  const ColorCounts& swiped);

}  // namespace game::swipe
