/*
 * Checks the level lists that ship with the game instead of small made-up ones. One test plays
 * through the first three hundred levels and watches for boards that return too soon. The other
 * compares the three-star move counts of the last designed levels, the pools and the bosses, using
 * that count as the measure of difficulty.
 */
#include <map>

#include "engine/core/Random.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

/// The shipped lists, as the game assembles them.
class LevelCurve : public GameTest {
protected:
    int ThreeStarMovesOf(const std::string& name) {
        const LevelTemplatePtr board = LevelTemplate::Load(name);
        // A board that fails to load counts as 0 moves, which drags down the minimum of the pools
        // and makes a boss fail its comparison.
        return board ? board->nbMoves3Star : 0;
    }
};

TEST_F(LevelCurve, NoBoardComesBackWithinTwentyLevelsOfTheFirstThreeHundred) {
    // The later levels are drawn at random, so a fixed seed makes each run see the same boards.
    Random::InitState(27);
    std::map<std::string, int> lastSeen;
    for (int level = 0; level < 300; ++level) {
        for (const std::string& name : BoardsAfter(level)) {
            const auto [seen, added] = lastSeen.try_emplace(name, level);
            // A board first met at level 7 may return at 27 but not at 26. A repeat within one
            // level has a distance of 0 and fails too.
            EXPECT_TRUE(added || level - seen->second >= 20)
                << name << " on level " << level + 1 << " and again on " << seen->second + 1;
            seen->second = level;
        }
    }
}

TEST_F(LevelCurve, TheDesignedListIsLongAndItsPoolsAndBossesAreHarderThanItsEnd) {
    const LevelsSettings& shipped = levels();
    // Has to stop the test here, since the loop below steps back ten entries from the end.
    ASSERT_GE(shipped.superLevelsData.size(), 150u);
    // The three-star counts of the last stretch's ordinary boards, against every pool's and boss's.
    std::vector<int> lastStretch;
    for (auto level = shipped.superLevelsData.end() - 10; level != shipped.superLevelsData.end(); ++level) {
        if (level->isBoss) continue;
        for (const std::string& name : level->listLevels) lastStretch.push_back(ThreeStarMovesOf(name));
    }
    const int hardestDesigned = std::ranges::max(lastStretch);
    const double designedMean =
        std::accumulate(lastStretch.begin(), lastStretch.end(), 0.0) / lastStretch.size();
    std::vector<int> pooled;
    for (const LevelsPoolString& pool : shipped.levelsPoolString) {
        for (const std::string& name : pool.listLevels) pooled.push_back(ThreeStarMovesOf(name));
    }
    ASSERT_FALSE(pooled.empty());
    EXPECT_GE(std::accumulate(pooled.begin(), pooled.end(), 0.0) / pooled.size(), designedMean);
    EXPECT_GE(std::ranges::min(pooled), std::ranges::min(lastStretch));
    for (const std::string& name : shipped.bigLevelsPoolString.listLevels) {
        EXPECT_GT(ThreeStarMovesOf(name), hardestDesigned) << name;
        EXPECT_GE(ThreeStarMovesOf(name), std::ranges::max(pooled)) << name;
    }
}

}  // namespace
}  // namespace test
