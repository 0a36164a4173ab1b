/*
 * Tests the level tool through its command line and through the functions behind it. Boards are
 * drawn as text, written to a file and passed to Run, which returns the exit code and leaves the
 * printed text in output until the next Run. The checks of models, settings and texts are given
 * files with planted faults, and the number of faults and their messages are compared. One test
 * plays the game beside the tool's own model of the rules, so that the solver's answers hold in
 * the game.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "tests/support/GameTest.h"
#include "tests/support/GltfBuilder.h"
#include "tests/tools/LevelToolFixture.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Solver.h"

namespace test {
namespace {

using Json = nlohmann::json;

class LevelTool : public LevelToolFixture {
protected:
    // Writes to the same path each time, so a new board replaces the last one and the folder never
    // holds two.
    std::string File(const BoardArt& board) { return temp.Write("Checked/Board.json", board.ToJson()); }
};

// In "A." over "#1" the cube needs U and then L, but its countdown of 1 runs out after U; with a 2
// the same board gives "UL". "#.eA" is solved by "LR", yet " .eA", with a hole for the wall, is
// not: a wall breaks the ice and a hole's edge does not.
TEST_F(LevelTool, FindsTheShortestSolutionUnderEveryRule) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"#B#", "abA"}, "UR"},           {{"#.eA"}, "LR"},   {{" .eA"}, ""},
        {{"B.", "b.", "#.", "A1"}, "LU"}, {{"A.", "#1"}, ""}, {{"A.", "#2"}, "UL"},
    };
    for (const auto& [rows, solution] : cases) {
        // An empty solution marks a board that cannot be solved, for which the tool exits with 1.
        const bool solvable = *solution != '\0';
        EXPECT_EQ(Run({"solve", File({rows})}), solvable ? 0 : 1) << rows[0];
        EXPECT_THAT(output, HasSubstr(solvable ? Concat(solution, "\n") : "cannot be solved"));
    }
    // With a limit on the moves the error names that limit, and does not claim that no longer
    // solution exists.
    EXPECT_THAT(tools::Solve(BoardArt{{"a..", "...", "..b"}}.ToTemplate(), {.maxMoves = 2}).error(),
                HasSubstr("cannot be solved within 2 moves"));
}

// Plays up to twelve random swipes on the live board and on the tool's Puzzle, and compares them
// after every swipe. A rule changed on one side alone shows up here.
TEST_F(LevelTool, PlaysMoveForMoveLikeTheGame) {
    for (const LevelsPoolString& pool : {levels().levelsPoolString[1], levels().levelsPoolString[5]}) {
        for (const std::string& name : pool.listLevels) {
            // Puts the board first in the level list, so that the scene loaded next opens on it.
            levels().superLevelsData[0].listLevels = {name};
            LoadMain();
            // A copy of the list from before the first swipe, so that live[i] and cubes[i] stay
            // the same cube whatever the board does to its own list.
            const std::vector<Ref<Cube>> live = board().listCubes;
            const LevelTemplatePtr authored = LevelTemplate::Load(name);
            tools::Puzzle puzzle(*authored);
            tools::Puzzle::Cubes cubes = authored->cubes;
            for (int swipe = 0, counted = 0; swipe < 12 && controls().isOn; ++swipe) {
                const Direction direction = kDirections[Random::Range(0, 4)];
                // Sums what Play returns, to be held against the game's move count: both sides
                // must also agree on which swipes do not count.
                counted += puzzle.Play(cubes, direction);
                controls().Move(direction);
                while (board().onMove) runtime->Step(0.1f);
                // Compared once the board has stopped moving, as Puzzle knows just the end of a
                // move.
                ASSERT_EQ(manager().moveCount, counted) << name;
                for (std::size_t i = 0; i < cubes.size(); ++i) {
                    ASSERT_EQ(
                        std::tuple(live[i]->x, live[i]->y, live[i]->isIce, live[i]->countdown, live[i]->dead),
                        std::tuple(cubes[i].x, cubes[i].y, cubes[i].isIce, cubes[i].countdown,
                                   puzzle.IsCollected(cubes[i])))
                        << name;
                }
            }
        }
    }
}

TEST_F(LevelTool, ReplayPrintsTheBoardAfterTheMoves) {
    // L finds the cubes at the left edge and the second R finds them stopped, so one swipe of
    // three counts and the countdown drops once, from 5 to 4. Rows count from the bottom: the top
    // one is y 2.
    ASSERT_EQ(Run({"replay", File({{"a.A", "5.#", "f. "}}), "LRR"}), 0);
    Json report = Json::parse(output);
    // The board left over is the subject of the next test.
    report.erase("board");
    EXPECT_EQ(report, Json::parse(R"({"moves": 1, "won": false, "cubes": [
        {"index": 0, "type": 0, "x": 2, "y": 2, "collected": true, "ice": false, "countdown": null, "bonus": false, "star": false},
        {"index": 1, "type": 0, "x": 1, "y": 1, "collected": false, "ice": false, "countdown": 4, "bonus": false, "star": false},
        {"index": 2, "type": 1, "x": 1, "y": 0, "collected": false, "ice": true, "countdown": null, "bonus": false, "star": false}]})"));
}

TEST_F(LevelTool, SolvesWhatAReplayLeaves) {
    // Two cubes for one goal: after "R" the first is collected and the second must come back from the left.
    ASSERT_EQ(Run({"replay", File({{"a..A", "#.a#"}}), "R"}), 0);
    const Json board = Json::parse(output)["board"];
    // The collected cube is gone from the board, though the report's own list of cubes still holds
    // those collected.
    EXPECT_EQ(board["cubes"].size(), 1u);
    // The whole report is passed as it was printed; solve finds the board inside it. The cube left
    // below goes up and then right, hence "UR".
    ASSERT_EQ(Run({"solve", temp.Write("Replayed.json", output)}), 0);
    EXPECT_THAT(output, HasSubstr("UR\n"));
    EXPECT_EQ(Run({"solve", temp.Write("BadReplay.json", R"({"moves": 1, "board": {}})")}), 2);
    EXPECT_THAT(output, HasSubstr("BadReplay.json: board: gridWidth"));
}

TEST_F(LevelTool, ReplaySeedsTheStarsAsTheGameDoes) {
    const BoardArt starry{.rows = {"aaaaaaaaa.A"}, .amountOfStarCubes = 3};
    // The stars are dealt at random, so the generator is seeded before the board is played and the
    // tool gets the same seed.
    Random::InitState(42);
    Play(starry);
    ASSERT_EQ(Run({"replay", File(starry), "R", "--seed", "42"}), 0);
    const Json report = Json::parse(output);
    EXPECT_EQ(report["won"], true);
    // Three of nine cubes carry a star. Comparing cube by cube shows that the same ones were
    // chosen, not just as many.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(report["cubes"][i]["star"], board().listCubes[i]->hasStar) << i;
}

TEST_F(LevelTool, BadInputExitsWithTwoAndSaysWhy) {
    const std::string file = File(kOneMoveBoard);
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"replay", file, "RX"}, "'X' is not a move"},
        {{"replay", file, "R", "--seed", "many"}, "--seed needs a whole number"},
        {{"solve", "absent.json"}, "absent.json: no such file"},
        {{"replay", temp.Write("Bad.json", "{}"), "R"}, "Bad.json: gridWidth"},
        {{"polish"}, "usage:"},
    };
    for (const auto& [arguments, message] : cases) {
        // Input the tool cannot use exits with 2, apart from the 1 for a board that was read and
        // found wanting.
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_THAT(output, HasSubstr(message));
    }
}

TEST_F(LevelTool, CheckHoldsEveryBoardToTheThreeStarRule) {
    // The number after the rows is the board's nbMoves3Star. Too many is refused just as too few
    // is: with two moves at least, both 3 and 1 fail.
    const std::tuple<BoardArt, int, const char*> cases[] = {
        {{{"#.eA"}, 2}, 0, "fewest moves 2, nbMoves3Star 2\n"},
        {{{"#.eA"}, 3}, 1, "nbMoves3Star 3, but the fewest moves give 2"},
        {{{"#.eA"}, 1}, 1, "nbMoves3Star 1, but the fewest moves give 2"},
        {{{"#..a..A"}, 1}, 0, "fewest moves 1, nbMoves3Star 1\n"},
        {{{"b.A"}}, 1, "cannot be solved"},
        {{{"..A"}}, 1, "has no cubes"},
    };
    for (const auto& [art, exitCode, message] : cases) {
        SCOPED_TRACE(art.rows[0]);
        File(art);
        EXPECT_EQ(Run({"check", temp.path() / "Checked"}), exitCode);
        EXPECT_THAT(output, HasSubstr(message));
    }
    // A folder that does not exist counts as a failed check, not as bad usage, so it gives 1.
    EXPECT_EQ(Run({"check", temp.path() / "Absent"}), 1);
}

TEST_F(LevelTool, CheckFindsModelsThatCannotDressTheGame) {
    std::ostringstream report;
    // The game's own files must give no fault first; otherwise the counts below would not be those
    // of the planted ones.
    EXPECT_EQ(tools::CheckModels(report), 0) << "every model of the game: " << report.str();

    const std::filesystem::path root = Resources::root();
    temp.Write("Models/Skins/Gem.glb", "not a model");
    // Starts from the real settings and spoils single entries, so the rest stays valid. With the
    // broken Gem.glb that makes five faults: a skin, a corner piece, a preview picture and an
    // empty list of pieces beside the board.
    Json authored = Json::parse(*ReadFile(root / "GameSettings.json"));
    authored["skins"][5]["model"] = "Models/BoardSkins/Garden";
    authored["boardSkins"][1]["m_CornerElements"].push_back("Models/BoardSkins/Garden#Nothing");
    authored["boardSkins"][2]["m_SquareIconPreview"] = "Models/BoardSkins/None";
    authored["boardSkins"][3]["m_OffBoardElements"] = Json::array();
    temp.Write("GameSettings.json", authored.dump());
    report.str("");
    EXPECT_EQ(tools::CheckModels(report), 5) << report.str();
    EXPECT_THAT(report.str(),
                testing::AllOf(HasSubstr("Gem.glb: not a glTF binary"),
                               HasSubstr("Garden.glb: a skin is one top-level node"),
                               HasSubstr("boardSkins[1]: "), HasSubstr("no top-level node \"Nothing\""),
                               HasSubstr("boardSkins[2]: no picture \"Models/BoardSkins/None\""),
                               HasSubstr("boardSkins[3]: turns the pieces beside the board")));
}

TEST_F(LevelTool, CheckFindsFeatureModelsThatLackWhatTheirFeatureNeeds) {
    // This model can be read, but lacks a clip that the chest room plays: the check looks at what
    // a feature needs, not just at the format.
    temp.Write("Models/ChestRoom/ChestBest.glb", ChestModel().Glb());
    std::filesystem::remove(Resources::Locate("Models/CubeShooter/Tower", ".glb"));
    std::ostringstream report;
    EXPECT_EQ(tools::CheckModels(report), 2) << report.str();
    EXPECT_THAT(report.str(), testing::AllOf(HasSubstr("ChestBest.glb: node \"Chest\" has no clip \"Show\""),
                                             HasSubstr("Tower.glb: no such file")));
}

// One chest holds the best reward and the others need a default reward, so eight chests go with
// seven rewards.
TEST_F(LevelTool, CheckFindsAChestRoomThatCannotPayItsBestReward) {
    std::ostringstream report;
    EXPECT_EQ(tools::CheckSettings(report), 0) << report.str();
    temp.Write("ChestRoom.json", R"({"keysMax": 3, "chestsMax": 8, "timeBetweenLoop": 2,
        "defaultRewards": [{"sprite": "Sprites/star", "amount": 5}, {"sprite": "Sprites/star", "amount": 5},
            {"sprite": "Sprites/star", "amount": 5}, {"sprite": "Sprites/star", "amount": 5},
            {"sprite": "Sprites/star", "amount": 5}, {"sprite": "Sprites/star", "amount": 5},
            {"sprite": "Sprites/star", "amount": 5}],
        "defaultBestReward": {"IsSkin": true, "sprite": "Sprites/gift", "amount": 50}})");
    EXPECT_EQ(tools::CheckSettings(report), 0) << "seven rewards and the best one fill eight chests";
    temp.Write("ChestRoom.json", R"({"keysMax": 3, "chestsMax": 7, "timeBetweenLoop": 2, "defaultRewards": [],
        "defaultBestReward": {"sprite": "Sprites/gift", "amount": 50}})");
    // Seven chests with an empty list leave six without a reward.
    EXPECT_EQ(tools::CheckSettings(report), 1);
    EXPECT_THAT(report.str(), HasSubstr("ChestRoom.json: defaultRewards holds 0 rewards"));
}

TEST_F(LevelTool, TheThreeStarCountIsTheFewestMovesWithASpareFromFourAndAnotherFromNine) {
    // The pairs sit on both sides of each step: 3 stays 3 and 4 becomes 5, 8 becomes 9 and 9
    // becomes 11. At 20 the spare is still two.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {4, 5}, {8, 9}, {9, 11}, {20, 22}};
    for (const auto& [fewest, threeStar] : cases)
        EXPECT_EQ(tools::ThreeStarMovesFor(fewest), threeStar) << fewest;
}

TEST_F(LevelTool, CheckFindsTowerPatternsThatCannotBuildATower) {
    std::ostringstream report;
    EXPECT_EQ(tools::CheckSettings(report), 0) << report.str();
    // Lists one of the game's patterns beside the named one, clears the report and returns the
    // number of faults. The picture has to be written before this is called.
    const auto list = [&](const std::string& second) {
        temp.Write("CubeShooter/Patterns.json",
                   Concat(R"({"References": ["CubeShooter/Patterns/Columns", "CubeShooter/Patterns/)", second,
                          R"("]})"));
        report.str("");
        return tools::CheckSettings(report);
    };
    temp.Write("CubeShooter/Patterns/Torn.png", "not a picture");
    EXPECT_EQ(list("Torn"), 1);
    EXPECT_THAT(report.str(), HasSubstr("Torn.png"));
    // Four bytes a pixel. The picture is filled throughout, which leaves its width of 12 as the
    // one thing wrong.
    const Bitmap wide{12, 5, std::vector<std::uint8_t>(12 * 5 * 4, 255)};
    ASSERT_TRUE(wide.WritePng(temp.path() / "CubeShooter/Patterns/Wide.png"));
    EXPECT_EQ(list("Wide"), 1);
    EXPECT_THAT(report.str(), HasSubstr("Wide.png: is 12 x 5 pixels"));
    // Ten by five passes the size check, so the fault comes from the empty pixels alone.
    const Bitmap dark{10, 5, std::vector<std::uint8_t>(10 * 5 * 4, 0)};
    ASSERT_TRUE(dark.WritePng(temp.path() / "CubeShooter/Patterns/Dark.png"));
    EXPECT_EQ(list("Dark"), 1);
    EXPECT_THAT(report.str(), HasSubstr("Dark.png: has no block"));
}

TEST_F(LevelTool, CheckTextsFindsMissingKeysAndLanguages) {
    temp.Write("Sources/Screen.cpp", R"(#include "game/Screen.h"
        Caption("Menu.Known", "Menu.Unknown");)");
    // The sheet names FR but the row has no text for it, and TH is not named at all; both must be
    // reported for Menu.Known.
    temp.Write("LocData.json",
               R"({"selectedSheetIndex": 0, "sheetVersions": [{"name": "", "languageCodes": ["EN", "FR"],
        "translationRows": [{"key": "Menu.Known", "translations": ["Known"]}]}]})");
    EXPECT_EQ(Run({"check-texts", temp.path() / "Sources"}), 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("uses Menu.Unknown"), HasSubstr("Menu.Known has no FR"),
                                       HasSubstr("Menu.Known has no TH"), HasSubstr("15 fault(s)")));
}

}  // namespace
}  // namespace test
