/*
 * Checks the rules of a swipe mode in which cubes are refilled after a move. The amount comes from
 * PlanRefill, the free cells from the half of the board chosen by the swipe, and random rolls then
 * select a cell and a side, whose wall gives the colour. Stars, the move budget and the winning of
 * a mission are checked apart from that. Rolls are passed in as numbers, so each result is fixed.
 */
#include <gmock/gmock.h>

#include "game/rules/StarRules.h"
#include "game/rules/SwipeRules.h"

namespace test {
namespace {

using namespace game;
using namespace game::swipe;
using enum Direction;
using testing::ElementsAre;

/// A grid of cells of these types, with no one on them.
Grid<std::shared_ptr<CellLayout>> GridOf(int width, int height, std::vector<Coord> walls = {}) {
    // The outer index is x and the inner one y, so each inner vector is a column.
    Grid<std::shared_ptr<CellLayout>> grid(width, std::vector<std::shared_ptr<CellLayout>>(height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            grid[x][y] = std::make_shared<CellLayout>(CellLayout{x, y});
            if (std::ranges::count(walls, Coord{x, y}) > 0) grid[x][y]->type = TileType::Wall;
        }
    }
    return grid;
}

TEST(SwipeRules, TheRefillKeepsTheBoardBetweenItsMinimumAndItsRoom) {
    // Capacity, cubes on the board, shares: the amount, and what limited it.
    using enum RefillPlan::Limit;
    // In the first row 10 percent of 64 gives 6, but half of 64 is 32 and 10 cubes are present, so
    // the amount rises to 22. The room caps it last: with 33 cubes in 36 cells only 3 fit. An
    // overfull board gives a negative amount, as 36 - 40 = -4.
    const std::tuple<int, int, int, int, RefillShares, int, RefillPlan::Limit> cases[] = {
        {10, 10, 64, 10, {10, 50}, 22, RaisedToMinimum},  // 6.4 rounds to 6, then up to half of 64
        {10, 10, 64, 30, {10, 50}, 6, None},
        {10, 10, 64, 33, {10, 50}, 3, AtCapacity},  // no more than the 36 cells inside the goals
        {10, 10, 64, 36, {10, 50}, 0, AtCapacity},
        {10, 10, 64, 40, {10, 50}, -4, AtCapacity},
        {7, 7, 25, 9, {10, 0}, 0, AtCapacity},
        {7, 7, 25, 0, {10, 0}, 2, None},                 // a share of exactly 2.5 goes down to even
        {7, 9, 35, 0, {10, 0}, 4, None},                 // and one of 3.5 up
        {7, 7, 25, 0, {10, 50}, 12, RaisedToMinimum},    // a minimum of 12.5 rounds to even too
        {12, 12, 99, 20, {2, 30}, 10, RaisedToMinimum},  // 29.7 to 30
    };
    for (const auto& [width, height, capacity, onBoard, shares, amount, limit] : cases) {
        const RefillPlan plan = PlanRefill(capacity, onBoard, width, height, shares);
        EXPECT_EQ(plan.amount, amount) << width << "x" << height << " with " << onBoard;
        EXPECT_EQ(plan.limit, limit) << width << "x" << height << " with " << onBoard;
    }
    EXPECT_EQ(RoundHalfToEven(-0.5f), 0);
    EXPECT_EQ(RoundHalfToEven(1.5f), 2);
    EXPECT_EQ(RoundHalfToEven(2.4999f), 2);
}

TEST(SwipeRules, OnlyTheCellsInsideTheGoalsAreTestedForObstacles) {
    EXPECT_EQ(GridMaxCapacity(GridOf(10, 10)), 64);
    // One wall inside, one in the ring of goals and one on the rim: only the first counts.
    EXPECT_EQ(GridMaxCapacity(GridOf(10, 10, {{2, 2}, {1, 5}, {0, 0}})), 63);
    // The ring of goals, 28 cells on a 10 by 10 board, is taken off: 63 - 28 = 35.
    EXPECT_EQ(InnerRoom(63, 10, 10), 35);
}

TEST(SwipeRules, TheMiddleLineBelongsToNeitherHalf) {
    // Lists the columns or rows that still have candidates, each once and in the order they are
    // met.
    const auto kept = [](Direction swipe, int width, int height) {
        std::vector<int> lines;
        for (const Coord cell : RefillCandidates(GridOf(width, height), std::vector<CubeState*>{}, swipe)) {
            // A sideways swipe splits the board by columns, the others by rows.
            const int line = swipe == Right || swipe == Left ? cell.x : cell.y;
            if (std::ranges::count(lines, line) == 0) lines.push_back(line);
        }
        return lines;
    };
    // The middle is the size halved and rounded down: column 5 of 10, column 4 of 9. It is left
    // out for both directions.
    EXPECT_THAT(kept(Right, 10, 3), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(kept(Left, 10, 3), ElementsAre(6, 7, 8, 9));
    EXPECT_THAT(kept(Left, 9, 3), ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(kept(Right, 9, 3), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(kept(Up, 3, 7), ElementsAre(0, 1, 2));
    EXPECT_THAT(kept(Down, 3, 7), ElementsAre(4, 5, 6));

    // On a 2 by 2 board Up leaves only row 0, and the cube takes one of its two cells.
    CubeState taken{.x = 0, .y = 0};
    EXPECT_EQ(RefillCandidates(GridOf(2, 2), std::vector{&taken}, Up).size(), 1u)
        << "a cube's cell is not free";
}

TEST(SwipeRules, ARollOfExactlyOneStaysInRange) {
    EXPECT_EQ(RollSide(0), Side::Top);
    EXPECT_EQ(RollSide(0.5f), Side::Left);
    EXPECT_EQ(RollSide(0.6f), Side::Right);
    EXPECT_EQ(RollSide(1), Side::Bottom);
    EXPECT_EQ(RollSide(1.5f), std::nullopt);
    // A roll of 1 would give index 18, one past the end, so it is held at 17.
    EXPECT_EQ(PickCandidate(1, 18), 17);
    EXPECT_EQ(PickCandidate(0.999f, 18), 17);
    EXPECT_EQ(PickCandidate(0, 18), 0);

    LevelProperties walls;
    walls.upWallGoal = CubeType::Cube2;
    walls.downWallGoal = CubeType::Cube4;
    EXPECT_EQ(ColorOf(Side::Top, walls), CubeType::Cube2);
    EXPECT_EQ(ColorOf(Side::Bottom, walls), CubeType::Cube4);
    EXPECT_EQ(TemplateIndexOf(CubeType::Cube3), 2);
    // A type without a template of its own falls back to index 0.
    EXPECT_EQ(TemplateIndexOf(CubeType::Cube5), 0);
}

TEST(SwipeRules, AStarTakesBeatingItsCount) {
    // The limit for two stars is twice that for three, so 15 moves still earn two and 16 only one.
    for (const auto& [moves, stars] : {std::pair{7, 3}, {8, 2}, {15, 2}, {16, 1}, {30, 1}}) {
        EXPECT_EQ(SwipeStarsForMoves(moves, 8, TwoStarMoves(8)), stars) << moves;
    }
    EXPECT_EQ(BudgetFor(8), 24);
}

TEST(SwipeRules, AMissionIsWonOnItsTotalOrOnEveryColourWithAGoal) {
    // The zero for Cube2 means that this colour has no goal and cannot hold up a win.
    const ColorCounts goals = {{CubeType::Cube1, 10}, {CubeType::Cube2, 0}, {CubeType::Cube3, 5}};
    EXPECT_TRUE(IsMissionWon(50, 50, goals, {}));
    // With a total set, only the total counts: both colours are met here, but 49 is short of 50.
    EXPECT_FALSE(IsMissionWon(50, 49, goals, {{CubeType::Cube1, 10}, {CubeType::Cube3, 5}}));
    // With a total of 0 the colours decide, and 4 of 5 for Cube3 fails however many cubes were
    // collected in all.
    EXPECT_FALSE(IsMissionWon(0, 99, goals, {{CubeType::Cube1, 10}, {CubeType::Cube3, 4}}));
    EXPECT_TRUE(IsMissionWon(0, 15, goals, {{CubeType::Cube1, 11}, {CubeType::Cube3, 5}}));
    EXPECT_TRUE(IsMissionWon(0, 0, {}, {})) << "a mission without goals";

    EXPECT_EQ(CountOf(goals, CubeType::Cube5), 0);
    EXPECT_EQ(goals.size(), 3u) << "reading a colour adds no entry for it";
}

}  // namespace
}  // namespace test
