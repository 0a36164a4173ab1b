/*
 * Checks the figures behind the win screen: what a win pays, what a video adds, how many icons
 * fly, and how the win is rated. Most cases are tables of input and expected result run through
 * static or free functions. The share of players beaten is random, so it is sampled from a seeded
 * generator and judged by its extremes.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "engine/core/Random.h"
#include "game/rules/WinFigures.h"
#include "game/rules/WinPayout.h"

namespace test {
namespace {

using namespace game;

TEST(WinPayout, PaysTheMovesLeftOrTheBossSumAndCoinsByStars) {
    // A boss pays 30 whatever moves are left; otherwise each move left is worth one.
    const std::tuple<bool, int, int> stars[] = {{false, 0, 0}, {false, 7, 7}, {true, 7, 30}, {true, 0, 30}};
    for (const auto& [isBoss, movesLeft, reward] : stars)
        EXPECT_EQ(WinPayout::StarReward(isBoss, movesLeft), reward) << isBoss << " " << movesLeft;

    const int coins[] = {10, 20, 40};
    // Stars outside 1 to 3 are clamped for coins: -1 pays nothing and 4 pays the same 40 as 3, so
    // the three-entry table is not read past its end.
    const std::pair<int, int> byStars[] = {{-1, 0}, {0, 0}, {1, 10}, {2, 20}, {3, 40}, {4, 40}};
    for (const auto& [won, paid] : byStars) {
        EXPECT_EQ(WinPayout::Coins(won, coins), paid) << won;
        EXPECT_EQ(WinPayout::Crowns(won), 2 * won);
    }
}

TEST(WinPayout, AVideoAddsTheMultipleLessWhatWasPaidAndStopsAtTheTop) {
    // The reward has already been paid once, so the extra is reward x (multiplier - 1): 7 x5 adds
    // 28 and 7 x10 adds 63. The last row would overflow an int and must stay at the maximum
    // instead.
    const std::tuple<int, int, int> cases[] = {
        {7, 5, 28},
        {7, 10, 63},
        {30, 5, 120},
        {0, 10, 0},
        {std::numeric_limits<int>::max(), 10, std::numeric_limits<int>::max()}};
    for (const auto& [reward, multiplier, extra] : cases)
        EXPECT_EQ(WinPayout::VideoExtra(reward, multiplier), extra) << reward << " x" << multiplier;
}

TEST(WinPayout, ABossFliesItsStarsInGroupsOfFive) {
    // Ties the constants together at compile time, so changing one alone breaks the build.
    static_assert(WinPayout::kBossUnits * WinPayout::kStarsPerBossUnit == WinPayout::kBossWinStars);
    const std::tuple<int, bool, int> cases[] = {{7, false, 7}, {30, true, 6}, {120, true, 24}, {0, true, 0}};
    for (const auto& [stars, isBoss, icons] : cases)
        EXPECT_EQ(WinPayout::IconsFor(stars, isBoss), icons) << stars;
}

TEST(WinFigures, RateTheWinAndBoundTheShareOfPlayersBeaten) {
    const std::tuple<int, bool, const char*> byMoves[] = {
        {0, false, "Feedback.GoodEnough"}, {1, false, "Feedback.Good"},   {4, false, "Feedback.Great"},
        {8, false, "Feedback.Awesome"},    {0, true, "Feedback.Awesome"},
    };
    for (const auto& [moves, isBoss, key] : byMoves)
        EXPECT_STREQ(RatingForMovesLeft(moves, isBoss), key) << moves;
    const char* const byStars[] = {"Feedback.GoodEnough", "Feedback.Good", "Feedback.Great",
                                   "Feedback.Perfect"};
    for (int stars = 0; stars <= 3; ++stars) {
        EXPECT_STREQ(RatingForStars(stars, false), byStars[stars]);
        EXPECT_STREQ(RatingForStars(stars, true), "Feedback.Awesome");
    }

    // The fixed seed makes the draws the same on every run, so a range end that was hit once is
    // always hit.
    engine::Random::InitState(0);
    for (int stars = 0; stars <= 3; ++stars) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(BetterThanPercent(stars));
        // The bands are 0 to 28, 30 to 58, 60 to 88 and, for three stars, 91 to 99. Both ends must
        // turn up among the 200 draws, so a range that is too narrow fails as well as one that is
        // too wide.
        const int low = stars * 30 + (stars > 2 ? 1 : 0);
        const int high = stars * 30 + (stars > 2 ? 9 : 28);
        EXPECT_EQ(*seen.begin(), low) << stars;
        EXPECT_EQ(*seen.rbegin(), high) << stars;
    }
}

}  // namespace
}  // namespace test
