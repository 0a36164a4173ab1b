/*
 * Tests that generated boards are repeatable, unlike one another and as hard as their recipe asks,
 * and that the shipped boards differ too. Likeness is judged by a similarity key, which the first
 * test pins down on drawn boards. The generator tests pass a set of keys into GenerateBoards,
 * which adds the boards it makes, and then measure the results again with the solver and the
 * casual player.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "tests/support/GameTest.h"
#include "tools/levels/BoardGenerator.h"
#include "tools/levels/BoardSimilarity.h"
#include "tools/levels/CasualPlayer.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Solver.h"

namespace test {
namespace {

using tools::BoardRecipe;
using tools::SimilarityKey;

std::string KeyOf(const std::vector<std::string>& rows) {
    return SimilarityKey(BoardArt{rows}.ToTemplate());
}

TEST(BoardSimilarity, TurnedMirroredAndRecolouredBoardsAreOne) {
    const std::vector<std::string> board = {"#AA#", "a..B", "#eb#"};
    const std::string key = KeyOf(board);
    EXPECT_EQ(KeyOf({"#AA#", "B..a", "#be#"}), key) << "mirrored";
    EXPECT_EQ(KeyOf({"#eb#", "a..B", "#AA#"}), key) << "upside down";
    // A quarter turn clockwise: the second column, read from the bottom up as "e.A", becomes the
    // second row.
    EXPECT_EQ(KeyOf({"#a#", "e.A", "b.A", "#B#"}), key) << "turned";
    // Goals and cubes change colour together: A with B, a with b, and the icy e with f.
    EXPECT_EQ(KeyOf({"#BB#", "b..A", "#fa#"}), key) << "its colours swapped";

    // The boards from here on differ from the first in one square or one cube, and that must be
    // enough for another key.
    EXPECT_NE(KeyOf({"#AA#", ".a.B", "#eb#"}), key) << "a cube moved";
    EXPECT_NE(KeyOf({"#AA#", "a..B", "#ab#"}), key) << "the ice gone";
    EXPECT_NE(KeyOf({"#AA#", "3..B", "#eb#"}), key) << "a countdown";
    EXPECT_NE(KeyOf({"#AA#", "a. B", "#eb#"}), key) << "a hole";
}

TEST(BoardGenerator, MakesTheSameProvenBoardsFromTheSameRecipe) {
    BoardRecipe recipe{.prefix = "T",
                       .count = 3,
                       .seed = 7,
                       .width = 6,
                       .height = 6,
                       .sides = "12#4",
                       .cubes = {4, 6},
                       .walls = {2, 3},
                       .iceCubes = {2, 2},
                       .countdownCubes = {1, 1},
                       .moves = {5, 7}};
    std::set<std::string> taken;
    const std::vector<tools::GeneratedBoard> boards = tools::GenerateBoards(recipe, taken);
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(taken.size(), 3u) << "each board is unlike the others";

    // A second, empty set: with the filled one the generator would have to avoid the very boards
    // it should make again.
    std::set<std::string> again;
    const std::vector<tools::GeneratedBoard> remade = tools::GenerateBoards(recipe, again);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const game::LevelTemplate& board = boards[i].board;
        SCOPED_TRACE(boards[i].name);
        EXPECT_EQ(tools::BoardFileText(remade[i].board), tools::BoardFileText(board));
        // Names are the prefix, a number of three digits from 001, and a mark for ice and for
        // countdowns, as in T001_ICE_CD.
        EXPECT_EQ(boards[i].name, Concat("T00", i + 1, "_ICE_CD"));

        const std::string fewest = *tools::Solve(board);
        // Compares lengths and not the moves themselves, since a board can have several shortest
        // solutions.
        EXPECT_EQ(fewest.size(), boards[i].solution.size());
        EXPECT_THAT(static_cast<int>(fewest.size()), testing::AllOf(testing::Ge(5), testing::Le(7)));
        EXPECT_EQ(board.nbMoves3Star, tools::ThreeStarMovesFor(static_cast<int>(fewest.size())));

        // Without its countdown the board is won in fewer moves.
        game::LevelTemplate untimed = board;
        for (game::CubeState& cube : untimed.cubes) cube.isCountdown = false;
        const std::string free = *tools::Solve(untimed);
        EXPECT_LT(free.size(), fewest.size()) << "the countdown costs moves";

        // The ice was laid before the countdown, and costs moves on the board without it.
        game::LevelTemplate melted = untimed;
        for (game::CubeState& cube : melted.cubes) cube.isIce = false;
        // Both features are gone here, so the comparison is with the board that lost just its
        // countdown. The three counts must rise strictly: plain, then with ice, then with the
        // countdown as well.
        EXPECT_LT(tools::Solve(melted)->size(), free.size()) << "the ice costs moves";
    }
}

TEST(BoardGenerator, NeverRemakesABoardItIsToldOf) {
    BoardRecipe recipe{.prefix = "T",
                       .count = 2,
                       .seed = 3,
                       .width = 5,
                       .height = 5,
                       .cubes = {3, 4},
                       .walls = {0, 1},
                       .moves = {2, 4}};
    std::set<std::string> taken;
    const std::vector<tools::GeneratedBoard> first = tools::GenerateBoards(recipe, taken);
    // The same recipe and seed as before, so what steers this run to other boards is the set the
    // first run filled.
    const std::vector<tools::GeneratedBoard> second = tools::GenerateBoards(recipe, taken);
    ASSERT_EQ(second.size(), 2u);
    for (const tools::GeneratedBoard& board : second) {
        for (const tools::GeneratedBoard& earlier : first)
            EXPECT_NE(SimilarityKey(board.board), SimilarityKey(earlier.board));
    }
}

TEST(BoardGenerator, KeepsOnlyBoardsThePlayerWinsAsOftenAsTheRecipeAsks) {
    BoardRecipe recipe{.prefix = "T",
                       .count = 4,
                       .seed = 5,
                       .width = 6,
                       .height = 6,
                       .cubes = {3, 6},
                       .walls = {1, 3},
                       .moves = {4, 6},
                       .winRate = {0.3, 0.6},
                       .budgetMultiplier = 1.2f};
    std::set<std::string> taken;
    const std::vector<tools::GeneratedBoard> boards = tools::GenerateBoards(recipe, taken);
    ASSERT_EQ(boards.size(), 4u);
    for (const tools::GeneratedBoard& made : boards) {
        SCOPED_TRACE(made.name);
        // Measured at the budget the board ships with, scaled as the recipe says.
        const int budget = static_cast<int>(1.2f * static_cast<float>(made.board.nbMoves3Star));
        // The cast above drops the fraction: 7 three-star moves times 1.2 give a budget of 8. The
        // rate must equal the generator's exactly, which works because the casual player gives the
        // same result for the same board, budget and tries.
        const double rate = tools::CasualWinRate(made.board, budget, {.tries = 200});
        EXPECT_EQ(rate, made.winRate);
        EXPECT_THAT(rate, testing::AllOf(testing::Ge(0.3), testing::Le(0.6)));
    }

    const auto recipeOf = [](const char* text) { return nlohmann::json::parse(text).get<BoardRecipe>(); };
    // The two numbers of winRate are its least and its most.
    EXPECT_EQ(recipeOf(R"({"prefix": "T", "winRate": [0.1, 0.2], "budgetMultiplier": 1.4})").winRate.most,
              0.2);
    // A range that runs backwards, a rate above 1 and a multiplier of zero are refused while the
    // recipe is read, before a board is made from it.
    for (const char* wrong :
         {R"({"winRate": [0.6, 0.2]})", R"({"winRate": [0, 1.5]})", R"({"budgetMultiplier": 0})"}) {
        EXPECT_THROW(recipeOf(wrong), std::invalid_argument) << wrong;
    }
}

// The fixture sets up the game's files, which Resources::root() needs.
class ShippedBoards : public GameTest {};

TEST_F(ShippedBoards, AreEachUnlikeEveryOther) {
    std::map<std::string, std::string> owners;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::root() / "Levels")) {
        const auto board = ReadJsonFile<game::LevelTemplate>(entry.path());
        ASSERT_TRUE(board) << board.error();
        // The first board with a key stays its owner, so a failure can name both boards of the
        // pair.
        const auto [owner, added] = owners.try_emplace(SimilarityKey(*board), entry.path().stem().string());
        EXPECT_TRUE(added) << entry.path().stem().string() << " plays as " << owner->second << " does";
    }
    // Without a lower bound an empty folder would pass, as the loop would compare nothing.
    EXPECT_GT(owners.size(), 800u);
}

}  // namespace
}  // namespace test
