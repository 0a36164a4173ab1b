#pragma once

#include <optional>

#include "tools/levels/Solver.h"

namespace tools {

/// What the curve and a generator need to know of a board: its shortest solution, and whether its
/// countdowns and its ice change what the shortest solution is.
struct BoardFacts {
    SolveReport solution;
    /// The same board with every countdown, or all the ice, taken away; absent when it has none.
    std::optional<SolveReport> withoutCountdowns;
    std::optional<SolveReport> withoutIce;

    bool IsSolved() const { return solution.outcome == SolveReport::Outcome::Solved; }
    int FewestMoves() const { return static_cast<int>(solution.moves.size()); }
    /// A mechanic earns its place when the board without it is won in a different number of moves: fewer,
    /// as with a countdown that forces a detour, or more, as with ice that holds a cube where it is needed.
    static bool Matters(const std::optional<SolveReport>& without, const SolveReport& with);
};

/// Proves the board, and again without its countdowns and without its ice, no deeper than the board itself.
BoardFacts StudyBoard(const game::LevelTemplate& board, const SolveLimits& limits = {});

}  // namespace tools
