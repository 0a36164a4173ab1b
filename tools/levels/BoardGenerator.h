#pragma once

#include <cstdint>
#include <set>

#include <nlohmann/json_fwd.hpp>

#include "game/rules/LevelTemplate.h"

namespace tools {

struct CountRange {
    int least = 0;
    int most = 0;
};

struct RateRange {
    double least = 0;
    double most = 1;
};

/// What a batch of generated boards is made of. The same recipe makes the same boards.
struct BoardRecipe {
    /// Boards are named prefix, then a number from `first` on, then _ICE and _CD as they have them.
    std::string prefix;
    int first = 1;
    int digits = 3;
    int count = 1;
    std::uint64_t seed = 1;
    int width = 7;
    int height = 7;
    /// The goal colour of the up, left, down and right rims, '1' to '4', or '#' for a plain wall.
    std::string sides = "1234";
    CountRange cubes{4, 8};
    CountRange walls{0, 4};
    CountRange holes{0, 0};
    /// Goals inside the board that take two colours from every side.
    CountRange corners{0, 0};
    /// Goals inside the board that take one colour along their column and another along their row.
    CountRange invertedCorners{0, 0};
    CountRange iceCubes{0, 0};
    CountRange countdownCubes{0, 0};
    /// The fewest moves a board must need.
    CountRange moves{3, 8};
    /// The share of tries the simulated casual player wins on the board alone, with a budget of
    /// `budgetMultiplier` times its three-star moves (the game's multiplier where the board is played).
    RateRange winRate;
    float budgetMultiplier = 1.5f;
    /// Throws away a board that one cycle of four swipes, played over and over, clears within that budget.
    bool refuseCycles = true;
    /// Tries at nudging a board deeper before it is thrown away.
    int climbSteps = 400;
};

void from_json(const nlohmann::json& node, BoardRecipe& recipe);

struct GeneratedBoard {
    std::string name;
    game::LevelTemplate board;
    std::string solution;
    /// The simulated casual player's, as the recipe measures it.
    double winRate = 0;
};

/// Boards that the solver proves to need a number of moves within the recipe's range, that the simulated
/// player wins as often as the recipe asks, that no repeated cycle of four swipes clears within their budget,
/// unlike one another and
/// every board of `takenKeys` (similarity keys, which the new boards join), in order of fewest moves. Boards
/// with a countdown need more moves than they would without it, and ice boards, their countdowns aside, more
/// than they would without their ice.
std::vector<GeneratedBoard> GenerateBoards(const BoardRecipe& recipe, std::set<std::string>& takenKeys);

/// The board file, as docs/levels.md describes it.
std::string BoardFileText(const game::LevelTemplate& board);

}  // namespace tools
