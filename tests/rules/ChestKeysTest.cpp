#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "game/rules/ChestKeys.h"

namespace test {
namespace {

using namespace game;

TEST(ChestKeys, AKeyIsDueFromTheSeventhLevelAndThenEveryFewLevels) {
    struct Case {
        bool on;
        int level, lastKey, keysHeld;
        bool due;
    };
    const Case cases[] = {
        {true, 8, 0, 0, true},     // never a key before: 8 >= 0 + 3
        {true, 6, 0, 0, false},    // too early
        {true, 7, 0, 0, true},     // the first level that may have one
        {false, 8, 0, 0, false},   // the room is off
        {true, 11, 10, 1, false},  // a key picked up at 10: two levels to wait while one is held
        {true, 12, 10, 1, true},
        {true, 12, 10, 0, false},  // the room has spent the keys since: three to wait
        {true, 13, 10, 0, true},
        {true, 9, 10, 2, false},  // a stored level ahead of the player's (a replay, a pack)
        {true, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShouldSpawnKey(c.on, c.level, c.lastKey, c.keysHeld), c.due)
            << c.level << " after a key at " << c.lastKey << " with " << c.keysHeld << " held";
    }
}

TEST(ChestKeys, OnlyAnOrdinaryLongEnoughBoardWithoutSpecialCubesCarriesAKey) {
    const KeyBoard plain{.currentLevel = 10,
                         .levelsWithoutBonusCube = 2,
                         .boostersOn = true,
                         .firstLevelWithPowerups = 5,
                         .threeStarMoves = 6};
    struct Case {
        const char* what;
        KeyBoard board;
        bool carries;
    };
    const auto with = [&](auto change) {
        KeyBoard board = plain;
        change(board);
        return board;
    };
    const Case cases[] = {
        {"plain", plain, true},
        {"boss", with([](KeyBoard& b) { b.isBoss = true; }), false},
        {"bonus cube", with([](KeyBoard& b) { b.levelsWithoutBonusCube = 0; }), false},
        {"no boosters, so no bonus cube", with([](KeyBoard& b) {
             b.levelsWithoutBonusCube = 0;
             b.boostersOn = false;
         }),
         true},
        {"before the boosters", with([](KeyBoard& b) {
             b.levelsWithoutBonusCube = 0;
             b.currentLevel = 4;
         }),
         true},
        {"star cubes", with([](KeyBoard& b) { b.starCubes = 1; }), false},
        {"three stars in 3", with([](KeyBoard& b) { b.threeStarMoves = 3; }), false},
        {"three stars in 4", with([](KeyBoard& b) { b.threeStarMoves = 4; }), true},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardMayCarryKey(c.board), c.carries) << c.what;
}

TEST(ChestKeys, AKeyGoesOnAFreeGroundCellOffTheFirstRowAndColumn) {
    Random::InitState(3);
    std::set<std::pair<int, int>> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const std::optional<Coord> cell = PickKeyCell(4, 3, [](Coord) { return true; });
        ASSERT_TRUE(cell);
        EXPECT_GE(cell->x, 1);
        EXPECT_LE(cell->x, 3);
        EXPECT_GE(cell->y, 1);
        EXPECT_LE(cell->y, 2);
        seen.emplace(cell->x, cell->y);
    }
    EXPECT_EQ(seen.size(), 6u) << "every such cell can be drawn";

    // Two cells wide: always the second column.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(PickKeyCell(2, 5, [](Coord) { return true; })->x, 1);
    // One wide: no cell to offer, and none is offered.
    EXPECT_FALSE(PickKeyCell(1, 5, [](Coord) {
        ADD_FAILURE() << "offered a cell outside the grid";
        return true;
    }));
}

TEST(ChestKeys, TenMissesPlaceNoKey) {
    int offered = 0;
    EXPECT_FALSE(PickKeyCell(6, 6, [&](Coord) { return ++offered, false; }));
    EXPECT_EQ(offered, 10);
    // The only free cell is taken when a draw finds it.
    Random::InitState(11);
    const std::optional<Coord> cell = PickKeyCell(2, 2, [](Coord c) { return c == Coord{1, 1}; });
    EXPECT_EQ(cell, (Coord{1, 1}));
}

TEST(ChestKeys, TheKeyStandsOverItsCellsCentreAtCubeHeight) {
    const std::tuple<Coord, int, int, Vec3> cases[] = {
        {{2, 2}, 5, 5, {0, 0.6f, 0}},
        {{1, 1}, 2, 2, {0.5f, 0.6f, 0.5f}},
        {{3, 1}, 4, 6, {1.5f, 0.6f, -1.5f}},
    };
    for (const auto& [cell, width, height, place] : cases) {
        const Vec3 at = KeyLocalPosition(cell, width, height);
        EXPECT_NEAR(glm::distance(at, place), 0, 1e-5f) << cell.x << "," << cell.y;
    }
}

TEST(ChestKeys, ASlidePassesTheCellsBetweenWhereItStartsAndWhereItStops) {
    const Coord key{3, 2};
    struct Case {
        Coord from, to;
        std::optional<int> cells;
    };
    const Case cases[] = {
        {{0, 2}, {5, 2}, 3},             // through it, rightwards
        {{5, 2}, {3, 2}, 2},             // stops on it
        {{3, 5}, {3, 0}, 3},             // through it, downwards
        {{0, 2}, {2, 2}, std::nullopt},  // stops short
        {{4, 2}, {5, 2}, std::nullopt},  // moves away from it
        {{0, 1}, {5, 1}, std::nullopt},  // the next row
        {{3, 2}, {3, 2}, std::nullopt},  // stands on it without moving
        {{3, 2}, {6, 2}, std::nullopt},  // leaves it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellsUntil(c.from, c.to, key), c.cells)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    }
}

}  // namespace
}  // namespace test
