/*
 * Checks the level solver against an independent breadth-first search on 300 random boards, then
 * replays each solution it gives to see that it wins. Further tests drive the solver into its
 * memory bound with a crowded 32 x 32 board, both directly and through the command-line checker,
 * and cut a search short with a bound on moves. Fixed dice seeds give the same boards on each run.
 */
#include <deque>
#include <set>

#include "tests/support/BoardArt.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Dice.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Solver.h"

namespace test {
namespace {

using namespace game;

/// Every cell kind and every cube kind the rules know, scattered over a small board.
LevelTemplate RandomBoard(tools::Dice& dice) {
    LevelTemplate board;
    board.gridWidth = dice.Between(4, 7);
    board.gridHeight = dice.Between(4, 7);
    for (int y = 0; y < board.gridHeight; ++y) {
        for (int x = 0; x < board.gridWidth; ++x) {
            CellLayout& cell = board.cells.emplace_back(CellLayout{.x = x, .y = y});
            const bool rim = x == 0 || y == 0 || x == board.gridWidth - 1 || y == board.gridHeight - 1;
            // One roll decides the cell. On the rim 0 to 54 makes a goal and the rest a wall or a
            // hole, so the rim is never ground; inside, 0 to 7 makes a goal, 8 to 19 a wall or a
            // hole, and 20 or more leaves ground. A roll of 60 is thus a wall or a hole on the rim
            // but ground inside.
            const int roll = dice.Below(100);
            if (rim ? roll < 55 : roll < 8) {
                cell.type = TileType::Goal;
                cell.goal = static_cast<CubeType>(dice.Below(3));
                cell.goal2 = static_cast<CubeType>(dice.Below(3));
                cell.isCorner = dice.Chance(0.1);
                cell.isInvertedCorner = !cell.isCorner && dice.Chance(0.15);
                if (cell.isInvertedCorner)
                    cell.cornerOrientation = static_cast<CornerOrientation>(dice.Between(1, 4));
            } else if (rim || roll < 20) {
                cell.type = dice.Chance(0.8) ? TileType::Wall : TileType::Empty;
            }
        }
    }
    // This counts tries, not cubes: a try that hits a taken cell or one that is not ground is
    // dropped, so a board may end with fewer cubes, or none.
    for (int i = dice.Between(1, 5); i > 0; --i) {
        const CellLayout& cell = board.cells[dice.Below(static_cast<int>(board.cells.size()))];
        const bool taken = std::ranges::any_of(
            board.cubes, [&](const CubeState& c) { return c.x == cell.x && c.y == cell.y; });
        if (cell.type != TileType::Ground || taken) continue;
        CubeState& cube = board.cubes.emplace_back(
            CubeState{.type = static_cast<CubeType>(dice.Below(3)), .x = cell.x, .y = cell.y});
        cube.oldX = cube.x, cube.oldY = cube.y;
        cube.isIce = dice.Chance(0.25);
        cube.isCountdown = !cube.isIce && dice.Chance(0.2);
        if (cube.isCountdown) cube.countdown = dice.Between(1, 6);
    }
    return board;
}

/// Breadth first over every position, the plainest search there is: what the solver must agree with.
std::optional<int> FewestMovesByBreadth(const LevelTemplate& board, int mostMoves) {
    tools::Puzzle puzzle(board);
    // Two positions are the same when the cubes still on the board match in any order, hence a
    // multiset without the collected ones. The -1 keeps a cube without a countdown apart from one
    // whose countdown has reached 0.
    const auto key = [&](const tools::Puzzle::Cubes& cubes) {
        std::multiset<std::tuple<int, int, int, bool, int>> cells;
        for (const CubeState& cube : cubes) {
            if (!puzzle.IsCollected(cube))
                cells.insert({cube.x, cube.y, static_cast<int>(cube.type), cube.isIce,
                              cube.isCountdown ? cube.countdown : -1});
        }
        return cells;
    };
    std::deque<std::pair<tools::Puzzle::Cubes, int>> frontier{{board.cubes, 0}};
    std::set<decltype(key(board.cubes))> seen{key(board.cubes)};
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [from, moves] = frontier.front();
        // Positions at the depth limit are not expanded; the pop sits in the loop header, so
        // continue still removes them.
        if (moves == mostMoves) continue;
        for (const Direction direction : kDirections) {
            tools::Puzzle::Cubes cubes = from;
            // Loss is tested before victory, so a swipe that does both counts as lost, as the
            // replay in the test below also demands.
            if (!puzzle.Play(cubes, direction) || puzzle.IsLost(cubes)) continue;
            // Positions leave the queue in order of depth, so the first win met is a shortest one.
            // It is found as it is generated, one move beyond the position it came from.
            if (puzzle.IsWon(cubes)) return moves + 1;
            if (seen.insert(key(cubes)).second) frontier.push_back({cubes, moves + 1});
        }
    }
    return std::nullopt;
}

TEST(Solver, FindsAsFewMovesAsABreadthFirstSearchOnEveryKindOfBoard) {
    tools::Dice dice(27);
    int solved = 0;
    for (int i = 0; i < 300; ++i) {
        const LevelTemplate board = RandomBoard(dice);
        if (board.cubes.empty()) continue;
        // Both searches stop at 12 moves, so a board that needs 13 is unsolved for both and the
        // outcomes still agree.
        const tools::SolveReport report = tools::Search(board, {.maxMoves = 12});
        const std::optional<int> fewest = FewestMovesByBreadth(board, 12);
        ASSERT_EQ(report.outcome == tools::SolveReport::Outcome::Solved, fewest.has_value()) << "board " << i;
        if (!fewest) continue;
        ++solved;
        ASSERT_EQ(std::ssize(report.moves), *fewest) << "board " << i;
        // And the moves it gives do win.
        tools::Puzzle puzzle(board);
        tools::Puzzle::Cubes cubes = board.cubes;
        for (const char letter : report.moves) {
            // Checked before each swipe, so a solution that passes through a lost position fails
            // even if it would go on to win.
            ASSERT_FALSE(puzzle.IsLost(cubes));
            puzzle.Play(cubes, tools::DirectionOf(letter).value());
        }
        EXPECT_TRUE(puzzle.IsWon(cubes) && !puzzle.IsLost(cubes)) << "board " << i;
    }
    // Enough of them have a solution for the comparison to mean something.
    EXPECT_GT(solved, 60);
}

/// A legal board with room for more positions than any machine holds: 300 cubes on 32 x 32 cells.
std::vector<std::string> CrowdedBoardRows() {
    tools::Dice dice(12);
    std::vector<std::string> rows(32, std::string(32, '.'));
    for (int i = 0; i < 32; ++i) {
        rows[0][i] = rows[31][i] = "ABCD"[i % 4];
        rows[i][0] = rows[i][31] = "DCBA"[i % 4];
    }
    // The count rises only when a cube lands on an open cell, so the loop ends with exactly 300
    // cubes, 75 of each letter, among the 900 inner cells.
    for (int placed = 0; placed < 300;) {
        char& cell = rows[dice.Between(1, 30)][dice.Between(1, 30)];
        if (cell == '.') cell = "abcd"[placed++ % 4];
    }
    return rows;
}

TEST(Solver, StopsAtItsMemoryBoundAndSaysTheBoardIsTooLargeToProve) {
    const LevelTemplate board = BoardArt{CrowdedBoardRows()}.ToTemplate();
    ASSERT_EQ(board.cubes.size(), 300u);
    const tools::SolveLimits limits{.memoryBytes = std::size_t{2} << 20};
    const tools::SolveReport report = tools::Search(board, limits);
    EXPECT_EQ(report.outcome, tools::SolveReport::Outcome::TooLarge);
    EXPECT_LE(report.peakBytes, limits.memoryBytes);
    // Shows that the solver really searched up to its bound of 2 MiB rather than giving up at the
    // start.
    EXPECT_GT(report.positions, 1000u);
    EXPECT_THAT(report.Reason(limits), HasSubstr("too large to prove"));
    // Below what even the first position takes, it says so at once.
    EXPECT_EQ(tools::Search(board, {.memoryBytes = 64}).outcome, tools::SolveReport::Outcome::TooLarge);
}

TEST(Solver, TheCheckerNamesTheBoardThatIsTooLargeToProveWithinTheMemoryItIsGiven) {
    TempDir temp;
    temp.Write("Checked/Crowded.json", BoardArt{CrowdedBoardRows()}.ToJson());
    std::ostringstream output;
    // Both streams are the same string, so the test need not know which one carries the message. A
    // board that fails the check gives exit code 1, while the memory size of 0 below gives 2.
    EXPECT_EQ(tools::RunLevelTool({"check", temp.path() / "Checked", "--memory", "1"}, output, output), 1);
    EXPECT_THAT(output.str(), HasSubstr("Crowded: too large to prove: its positions outgrew 1 MiB"));
    EXPECT_EQ(tools::RunLevelTool({"check", temp.path() / "Checked", "--memory", "0"}, output, output), 2);
}

TEST(Solver, ABoundOnMovesLeavesLongerSolutionsUnsought) {
    const LevelTemplate board = BoardArt{{"#.eA"}}.ToTemplate();
    // An empty error stands for success. The board takes exactly two moves, so a bound of 2 finds
    // the solution and a bound of 1 reports that there is none within it.
    EXPECT_EQ(tools::Solve(board, {.maxMoves = 2}).error(), "");
    EXPECT_EQ(tools::Solve(board, {.maxMoves = 1}).error(), "cannot be solved within 1 move");
}

}  // namespace
}  // namespace test
