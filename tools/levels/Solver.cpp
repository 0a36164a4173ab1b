#include "tools/levels/Solver.h"

#include <deque>
#include <unordered_set>

#include "tools/levels/Puzzle.h"

namespace tools {
namespace {

using namespace game;

struct Position {
    Puzzle::Cubes cubes;
    std::string moves;
};

/// The same for positions that differ only in which of two like cubes stands where. A countdown goes in
/// as the move it runs out on: a position reached later has less time left and is never the better one.
std::u32string KeyOf(const Puzzle& puzzle, const Puzzle::Cubes& cubes, std::size_t movesPlayed) {
    std::u32string key;
    key.reserve(cubes.size());
    for (const CubeState& cube : cubes) {
        if (puzzle.IsCollected(cube)) continue;
        const auto deadline = static_cast<int>(cube.isCountdown ? cube.countdown + movesPlayed : 0);
        key += deadline << 16 | cube.isIce << 15 | static_cast<int>(cube.type) << 12 | cube.x << 6 | cube.y;
    }
    std::sort(key.data(), key.data() + key.size());
    return key;
}

}  // namespace

Result<std::string> Solve(const LevelTemplate& board, std::size_t positionLimit) {
    if (board.cubes.empty()) return Failure{"has no cubes, so no move can win it"};

    Puzzle puzzle(board);
    std::deque<Position> frontier{{board.cubes, ""}};
    std::unordered_set<std::u32string> seen{KeyOf(puzzle, board.cubes, 0)};
    Puzzle::Cubes cubes;
    for (; !frontier.empty(); frontier.pop_front()) {
        const Position& from = frontier.front();
        for (const Direction direction : kDirections) {
            // Everything has slid as far as it can that way already.
            if (from.moves.ends_with(LetterOf(direction))) continue;
            cubes = from.cubes;
            if (!puzzle.Play(cubes, direction) || puzzle.IsLost(cubes)) continue;
            if (puzzle.IsWon(cubes)) return from.moves + LetterOf(direction);
            if (seen.insert(KeyOf(puzzle, cubes, from.moves.size() + 1)).second) {
                frontier.push_back({cubes, from.moves + LetterOf(direction)});
            }
        }
        if (seen.size() > positionLimit)
            return Failure{Concat("no solution found in ", positionLimit, " positions")};
    }
    return Failure{"cannot be solved"};
}

}  // namespace tools
