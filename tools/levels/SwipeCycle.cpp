#include "tools/levels/SwipeCycle.h"

#include "tools/levels/Puzzle.h"

namespace tools {
namespace {

using namespace game;

/// Clockwise and anticlockwise on screen; each begun on any of its four swipes covers every turn and mirror.
constexpr Direction kClockwise[] = {Direction::Right, Direction::Down, Direction::Left, Direction::Up};
constexpr Direction kAnticlockwise[] = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

std::optional<int> MovesOf(Puzzle& puzzle, const LevelTemplate& board, const Direction (&cycle)[4], int start,
                           int most) {
    Puzzle::Cubes cubes = board.cubes;
    // Four swipes in a row that move nothing leave the board as it was, for good.
    for (int moves = 0, idle = 0, swipe = start; moves < most && idle < 4; ++swipe) {
        if (!puzzle.Play(cubes, cycle[swipe % 4])) {
            ++idle;
            continue;
        }
        idle = 0;
        ++moves;
        if (puzzle.IsLost(cubes)) return std::nullopt;
        if (puzzle.IsWon(cubes)) return moves;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> CycleMoves(const LevelTemplate& board, int most) {
    Puzzle puzzle(board);
    std::optional<int> fewest;
    for (const auto* cycle : {&kClockwise, &kAnticlockwise}) {
        for (int start = 0; start < 4; ++start) {
            const std::optional<int> moves =
                MovesOf(puzzle, board, *cycle, start, fewest.value_or(most + 1) - 1);
            if (moves) fewest = moves;
        }
    }
    return fewest;
}

bool FallsToACycle(const std::vector<const LevelTemplate*>& boards, int budget) {
    for (const LevelTemplate* board : boards) {
        const std::optional<int> moves = CycleMoves(*board, budget);
        if (!moves) return false;
        budget -= *moves;
    }
    return !boards.empty();
}

}  // namespace tools
