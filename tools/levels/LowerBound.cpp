#include "tools/levels/LowerBound.h"

#include <deque>

#include "game/rules/MoveRules.h"

namespace tools {
namespace {

using namespace game;

constexpr int kColorCount = 5;
/// Stands for a cube that the goal has taken.
constexpr int kCollected = -1;
constexpr std::uint8_t kFar = 0xFF;

/// Strings of one to `kSharedSwipes` swipes, the first swipe in the lowest two bits: those of length j
/// start at (4^j - 4) / 3.
constexpr int StringsUpTo(int length) {
    return length == 0 ? 0 : StringsUpTo(length - 1) + (1 << 2 * length);
}
constexpr int kStrings = StringsUpTo(MoveLowerBound::kSharedSwipes);
/// Each node's strings padded to a round size, which lets the compiler take them a block at a time.
constexpr int kStride = (kStrings + 15) / 16 * 16;

}  // namespace

MoveLowerBound::MoveLowerBound(const LevelTemplate& board)
    : width_(board.gridWidth), cellCount_(board.gridWidth * board.gridHeight) {
    Grid<const CellLayout*> grid(board.gridWidth, std::vector<const CellLayout*>(board.gridHeight));
    for (const CellLayout& cell : board.cells) grid[cell.x][cell.y] = &cell;
    const int nodes = cellCount_ * 2;
    const auto node = [this](Coord at, bool iced) { return (at.y * width_ + at.x) * 2 + iced; };

    alone_.assign(kColorCount * nodes, kNever);
    after_.assign(static_cast<std::size_t>(kColorCount) * nodes * kStride, 0);
    for (int color = 0; color < kColorCount; ++color) {
        if (std::ranges::count(board.cubes, static_cast<CubeType>(color), &CubeState::type) == 0) continue;
        // Where one swipe may leave a cube, by node and swipe.
        std::vector<std::vector<int>> ends(nodes * 4);
        for (const CellLayout& start : board.cells) {
            if (start.type != TileType::Ground) continue;
            for (const bool iced : {false, true}) {
                const CubeState cube{
                    .type = static_cast<CubeType>(color), .x = start.x, .y = start.y, .isIce = iced};
                for (const Direction direction : kDirections) {
                    const Coord step = StepOf(direction);
                    std::vector<int>& reached =
                        ends[node({start.x, start.y}, iced) * 4 + static_cast<int>(direction)];
                    // Ice breaks against a wall at the end of a row of ground: the cube hits it, or the cubes
                    // in front of it do.
                    const auto breaksIce = [&](Coord at) {
                        for (const CellLayout* ahead; (ahead = CellAt(grid, at + step)); at = at + step) {
                            if (ahead->type != TileType::Ground) return ahead->type == TileType::Wall;
                        }
                        return false;
                    };
                    for (Coord at{start.x, start.y};; at = at + step) {
                        reached.push_back(node(at, iced));
                        if (iced && breaksIce(at)) reached.push_back(node(at, false));
                        const CellLayout* next = CellAt(grid, at + step);
                        if (!next || next->type == TileType::Wall || next->type == TileType::Empty) break;
                        if (next->type == TileType::Goal) {
                            if (!iced && next->IsGoalFor(cube)) reached.push_back(kCollected);
                            break;
                        }
                    }
                }
            }
        }

        // Alone: walked back from the goals.
        std::uint16_t* alone = &alone_[color * nodes];
        std::vector<std::vector<int>> sources(nodes);
        std::deque<int> queue;
        for (int from = 0; from < nodes; ++from) {
            for (int direction = 0; direction < 4; ++direction) {
                for (const int to : ends[from * 4 + direction]) {
                    if (to != kCollected) {
                        sources[to].push_back(from);
                    } else if (alone[from] == kNever) {
                        alone[from] = 1;
                        queue.push_back(from);
                    }
                }
            }
        }
        for (; !queue.empty(); queue.pop_front()) {
            for (const int from : sources[queue.front()]) {
                if (alone[from] == kNever) alone[from] = alone[queue.front()] + 1, queue.push_back(from);
            }
        }

        // After a string of swipes: the best of where its first swipe may leave the cube, after the rest.
        std::uint8_t* after = &after_[static_cast<std::size_t>(color) * nodes * kStride];
        for (int length = 1; length <= kSharedSwipes; ++length) {
            const int first = StringsUpTo(length - 1), rests = 1 << 2 * (length - 1);
            for (int from = 0; from < nodes; ++from) {
                for (int direction = 0; direction < 4; ++direction) {
                    for (int rest = 0; rest < rests; ++rest) {
                        int best = kFar;
                        for (const int to : ends[from * 4 + direction]) {
                            const int left = to == kCollected ? 0
                                             : length == 1
                                                 ? std::min<int>(alone[to], kFar)
                                                 : after[to * kStride + StringsUpTo(length - 2) + rest];
                            best = std::min(best, left);
                        }
                        after[from * kStride + first + direction + 4 * rest] =
                            static_cast<std::uint8_t>(best);
                    }
                }
            }
        }
    }
}

int MoveLowerBound::Of(const std::vector<const CubeState*>& cubes) const {
    int alone = 0;
    alignas(16) std::uint8_t most[kStride] = {};
    for (const CubeState* cube : cubes) {
        const int node = NodeOf(*cube);
        if (alone_[node] == kNever) return kNever;
        alone = std::max<int>(alone, alone_[node]);
        const std::uint8_t* after = &after_[static_cast<std::size_t>(node) * kStride];
        for (int string = 0; string < kStride; ++string) {
            const std::uint8_t moves = after[string];
            most[string] = moves > most[string] ? moves : most[string];
        }
    }
    // Every cube is taken within a shorter string, or all need more moves after the longest.
    for (int length = 1; length < kSharedSwipes; ++length) {
        for (int string = StringsUpTo(length - 1); string < StringsUpTo(length); ++string) {
            if (most[string] == 0) return length;
        }
    }
    const int longest = StringsUpTo(kSharedSwipes - 1);
    const int best = kSharedSwipes + *std::min_element(most + longest, most + kStrings);
    return std::max(alone, best);
}

}  // namespace tools
