#pragma once

#include <limits>

#include "game/rules/LevelTemplate.h"

namespace tools {

inline constexpr std::size_t kDefaultMemoryLimit = std::size_t{256} << 20;

struct SolveLimits {
    /// All that the search may hold, in bytes.
    std::size_t memoryBytes = kDefaultMemoryLimit;
    /// Solutions longer than this are not looked for.
    int maxMoves = 999;
    /// A search that holds more positions than this gives up as too large, whatever their bytes.
    std::size_t maxPositions = std::numeric_limits<std::size_t>::max();
};

struct SolveReport {
    enum class Outcome { Solved, Unsolvable, TooLarge };

    Outcome outcome = Outcome::Unsolvable;
    /// A shortest solution, in the letters R, D, L and U.
    std::string moves;
    std::size_t positions = 0;
    std::size_t peakBytes = 0;

    /// Why there is no solution, for a board that has none.
    std::string Reason(const SolveLimits& limits) const;
};

/// Looks for a shortest string of moves that clears the board before any countdown runs out, best first,
/// with a lower bound that keeps it exact.
SolveReport Search(const game::LevelTemplate& board, const SolveLimits& limits = {});

/// The shortest solution, or why there is none.
engine::Result<std::string> Solve(const game::LevelTemplate& board, const SolveLimits& limits = {});

}  // namespace tools
