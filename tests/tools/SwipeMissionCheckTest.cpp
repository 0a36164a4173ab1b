/*
 * Ties the mission checker to the game it stands for. One test plays the same mission and seed in
 * the tool's simulation and in the real scene and expects equal move counts; the other runs the
 * check-missions command over altered mission folders and reads its exit code and report.
 */
#include "engine/core/Random.h"
#include "game/modes/LevelManagerSwipe.h"
#include "game/modes/LevelSwipe.h"
#include "tests/support/SwipeMissionArt.h"
#include "tests/tools/LevelToolFixture.h"
#include "tools/levels/SwipeMissions.h"

namespace test {
namespace {

using SwipeMissionCheck = LevelToolFixture;

TEST_F(SwipeMissionCheck, ASeededGameOfTheToolIsTheGameItself) {
    // With no star cubes, whose flights draw at random too, the refills of a seed are the same in both.
    settings->chanceForCubeToHaveStarSwipe = 0;
    for (const int swipeLevel : {0, 12, 19, 28}) {
        for (const int seed : {1, 2}) {
            // The saved level counts from 0 while the files count from 1 with two digits: 0 loads
            // S01 and 12 loads S13.
            const SwipeTemplatePtr mission =
                SwipeTemplate::Load(Concat("S", swipeLevel < 9 ? "0" : "", swipeLevel + 1));
            const tools::SwipeGame simulated = tools::PlaySwipeMission(*mission, seed, {2, 30});
            ASSERT_TRUE(simulated.won);

            Prefs::SetInt("SwipeLevel", swipeLevel);
            RemoteConfigLoader::Use(config);
            // Seeding comes straight before the scene loads, so that draws made during loading
            // also come from this seed.
            Random::InitState(seed);
            LoadScene("MainSwipe");
            const LevelManager& manager = *root().levelManager;

            ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; })) << swipeLevel << " from " << seed;
            // Winning alone would not show that the games match; the same number of moves is
            // required too.
            EXPECT_EQ(manager.moveCount, simulated.moves) << swipeLevel << " from " << seed;
        }
    }
}

TEST_F(SwipeMissionCheck, FailsAMissionThatCannotBeWonAndOneLeftOffTheList) {
    // The shipped missions all pass; the first is enough to show it, and the others leave the list.
    for (const auto& file : std::filesystem::directory_iterator(temp.path() / "SwipeLevels")) {
        // A mission file missing from the list is itself a fault, so the others must go before the
        // list is cut to S01.
        if (file.path().stem() != "S01") std::filesystem::remove(file.path());
    }
    temp.Write("SwipeMissions.json",
               R"({"percentageOfGridToRespawn": 2, "minPercentageOfGridFilled": 30, "levels": ["S01"]})");
    EXPECT_EQ(Run({"check-missions"}), 0) << output;
    EXPECT_THAT(output, HasSubstr("S01: won all 24 seeded games within its budget of 12 moves"));

    // No side takes the colour of the goal.
    const SwipeMissionArt hopeless{
        {"a.....", "......", "......", "......", "......", "......"}, "BBBB", 0, {5}, 1};
    temp.Write("SwipeLevels/Hopeless.json", hopeless.ToJson());
    // The same mission under a second name, kept off the list below, so that it can only be
    // reported as a stray.
    temp.Write("SwipeLevels/Stray.json", hopeless.ToJson());
    temp.Write(
        "SwipeMissions.json",
        R"({"percentageOfGridToRespawn": 2, "minPercentageOfGridFilled": 30, "levels": ["S01", "Hopeless"]})");
    EXPECT_EQ(Run({"check-missions"}), 1);
    EXPECT_THAT(output, HasSubstr("FAULT Hopeless: lost 24 of 24 seeded games within its budget of 3 moves"));
    EXPECT_THAT(output, HasSubstr("Stray.json: not on the list of missions"));
    // A fault does not end the run: missions that pass are still reported beside those that fail.
    EXPECT_THAT(output, HasSubstr("S01: won all"));

    // A list without its refill settings must fail with the name of the missing key.
    temp.Write("SwipeMissions.json", R"({"levels": ["S01"]})");
    EXPECT_EQ(Run({"check-missions"}), 1);
    EXPECT_THAT(output, HasSubstr("SwipeMissions.json: percentageOfGridToRespawn"));
}

}  // namespace
}  // namespace test
