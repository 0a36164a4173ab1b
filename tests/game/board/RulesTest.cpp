/*
 * Checks the rules that need no scene: which cubes a cell lets in and collects, which cubes may
 * become special, and which board files are accepted. Cells and cubes are built as bare layouts
 * and states, and the answers are compared with tables. The file checks start from one good board
 * and spoil a single field at a time, so an error can be traced to that change.
 */
#include <nlohmann/json.hpp>

#include "game/rules/SpecialCubes.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using enum CubeType;
using enum CornerOrientation;

TEST(CellRules, DecideWhoMayEnterAndWhoIsCollected) {
    // Every cell is at (0, 0); goals take Cube1, and corners Cube2 as their second colour.
    const auto of = [](TileType type) { return CellLayout{.type = type}; };
    const auto corner = [](bool plain, bool inverted, CornerOrientation orientation) {
        return CellLayout{0, 0, TileType::Goal, Cube1, Cube2, plain, inverted, orientation};
    };
    // The cell is at (0, 0), so a cube at (3, 0) reaches it along the row and one at (0, 3) down
    // the column. That direction decides which colour an inverted corner accepts.
    const auto inRow = [](CubeType type) { return CubeState{.type = type, .x = 3}; };
    const auto inColumn = [](CubeType type) { return CubeState{.type = type, .y = 3}; };
    const CubeState iced{.x = 3, .isIce = true}, bonus{.type = Cube4, .x = 3, .isBonus = true};

    // Hosts means that a cube may stop there without being collected; Collects implies that it may
    // enter as well.
    enum Result { Blocks, Hosts, Collects };
    const std::tuple<CellLayout, CubeState, Result> cases[] = {
        {of(TileType::Ground), iced, Hosts},
        {of(TileType::Wall), bonus, Blocks},
        {of(TileType::Empty), inRow(Cube1), Blocks},
        {of(TileType::Goal), inRow(Cube1), Collects},
        {of(TileType::Goal), inRow(Cube2), Blocks},
        {of(TileType::Goal), iced, Blocks},
        {of(TileType::Goal), bonus, Collects},
        {corner(true, false, None), inRow(Cube1), Collects},
        {corner(true, false, None), inColumn(Cube2), Collects},
        {corner(true, false, None), inRow(Cube3), Blocks},
        {corner(true, false, None), iced, Blocks},
        {corner(true, true, NE), inRow(Cube1), Collects},
        {corner(false, true, NE), inColumn(Cube1), Collects},
        {corner(false, true, NE), inColumn(Cube2), Blocks},
        {corner(false, true, NE), inRow(Cube2), Collects},
        {corner(false, true, SW), inRow(Cube2), Collects},
        {corner(false, true, SW), inRow(Cube1), Blocks},
        {corner(false, true, SE), inColumn(Cube2), Collects},
        {corner(false, true, SE), inColumn(Cube1), Blocks},
        {corner(false, true, NW), inRow(Cube1), Collects},
        {corner(false, true, NW), inRow(Cube2), Blocks},
        {corner(false, true, NW), iced, Blocks},
        {corner(false, true, NE), bonus, Collects},
        {corner(false, true, None), inColumn(Cube1), Blocks},
    };
    for (int row = 0; auto [layout, cube, result] : cases) {
        Cell<CubeState*> cell{layout};
        EXPECT_EQ(cell.CanHost(cube), result != Blocks) << row;
        EXPECT_EQ(cell.IsGoalFor(cube), result == Collects) << row;
        // The ghost stands for a cube already bound for this cell. Ground that would host the cube
        // when free must now refuse it, while a goal still takes one after another.
        cell.ghostCube = &cube;
        EXPECT_EQ(cell.CanHost(cube), result == Collects) << "only a goal takes a second cube, row " << row;
        ++row;
    }
}

TEST(SpecialCubes, ArePickedAmongThoseThatQualify) {
    // Index 0 is iced, 1 has a countdown, and 2 and 3 are plain.
    const std::vector<CubeState> cubes = {{.isIce = true}, {.isCountdown = true}, {}, {}};
    std::set<int> bonuses, stars;
    for (int round = 0; round < 100; ++round) {
        bonuses.insert(PickBonusCube(cubes).value_or(2));
        // Three stars are asked for with cube 2 as the bonus. The countdown and the bonus are
        // ruled out but ice is not, so 0 and 3 remain and at most two can be picked.
        const std::vector<int> picked = PickStarCubes(cubes, 3, 2);
        EXPECT_LE(picked.size(), 2u);
        stars.insert(picked.begin(), picked.end());
    }
    // A hundred rounds are there to let each candidate turn up, so the set shows who qualifies and
    // not just who was drawn once.
    EXPECT_THAT(bonuses, ElementsAre(2, 3));
    EXPECT_THAT(stars, ElementsAre(0, 3));
    EXPECT_FALSE(PickBonusCube({}));
    EXPECT_THAT(PickStarCubes({}, 3, std::nullopt), IsEmpty());
}

TEST(BoardFiles, AreRefusedWithTheFieldAtFault) {
    using Json = nlohmann::json;
    // Four cells in one row: a wall at 0, ground at 1 and 2 under the two cubes, and a goal at 3.
    // The indexes in the paths below refer to this layout.
    const Json good = Json::parse(BoardArt{{"#abA"}}.ToJson());
    const auto set = [](const char* path, Json value) {
        // In a JSON patch, "add" on a field that exists replaces its value, so one helper covers
        // both changed and new fields.
        return Json{{"op", "add"}, {"path", path}, {"value", value}};
    };
    const auto drop = [](const char* path) { return Json{{"op", "remove"}, {"path", path}}; };
    const std::pair<Json, const char*> cases[] = {
        {drop("/nbMoves3Star"), "nbMoves3Star: missing"},
        {set("/gridWidth", 0), "gridWidth: expected 1 to 64"},
        {set("/lvlDifficulty", 11), "lvlDifficulty: expected 0 to 10"},
        {set("/cells/0/type", "Lava"), "cells[0].type: expected one of"},
        {set("/cells/0/x", 4), "cells[0].x: expected 0 to 3"},
        {set("/cells/1/x", 0), "cells[1]: a second cell at (0, 0)"},
        {drop("/cells/3"), "cells: no cell at (3, 0)"},
        {drop("/cells/3/goal"), "cells[3].goal: missing"},
        {set("/cells/3/isCorner", true), "cells[3].goal2: missing"},
        {set("/cells/1/isInvertedCorner", true), "cells[1].isInvertedCorner: only a goal"},
        {set("/cubes/0/x", 0), "cubes[0]: stands at (0, 0), which is not ground"},
        {set("/cubes/1/x", 1), "cubes[1]: a second cube at (1, 0)"},
        {set("/cubes/0/type", 5), "cubes[0].type: expected one of"},
        {set("/cubes/0/isCountdown", true), "cubes[0].countdown: missing"},
        {set("/cubes/0/ice", true), "cubes[0].ice: unknown field"},
    };
    for (const auto& [change, error] : cases) {
        // The patch is applied to a copy, so the good board stays intact and each case carries a
        // single fault.
        EXPECT_THAT(ParseJson<LevelTemplate>(good.patch(Json::array({change})).dump()).error(),
                    HasSubstr(error));
    }
}

}  // namespace
}  // namespace test
