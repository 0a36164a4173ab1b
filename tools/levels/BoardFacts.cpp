#include "tools/levels/BoardFacts.h"

namespace tools {

using namespace game;

bool BoardFacts::Matters(const std::optional<SolveReport>& without, const SolveReport& with) {
    using enum SolveReport::Outcome;
    if (!without || with.outcome != Solved) return false;
    // Searched only as deep as `with` goes: no solution there means a longer one, or none.
    return without->outcome == Unsolvable ||
           (without->outcome == Solved && without->moves.size() < with.moves.size());
}

BoardFacts StudyBoard(const LevelTemplate& board, const SolveLimits& limits) {
    BoardFacts facts{.solution = Search(board, limits)};
    if (!facts.IsSolved()) return facts;
    // Either way, a solution longer than the board's own would show the mechanic matters as well as none.
    SolveLimits shorter = limits;
    shorter.maxMoves = facts.FewestMoves();
    const auto without = [&](auto strip) {
        LevelTemplate plain = board;
        for (CubeState& cube : plain.cubes) strip(cube);
        return Search(plain, shorter);
    };
    if (std::ranges::any_of(board.cubes, &CubeState::isCountdown))
        facts.withoutCountdowns = without([](CubeState& cube) { cube.isCountdown = false; });
    if (std::ranges::any_of(board.cubes, &CubeState::isIce))
        facts.withoutIce = without([](CubeState& cube) { cube.isIce = false; });
    return facts;
}

}  // namespace tools
