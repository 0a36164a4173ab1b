/*
 * Checks how moves turn into stars in two modes with the same limits, 10 and 14, but different
 * treatment of a count that meets one.
 */
#include <gmock/gmock.h>

#include "game/rules/StarRules.h"

namespace test {
namespace {

using namespace game;

TEST(StarRules, CountTheMovesAgainstTheThresholds) {
    struct Case {
        int moves;
        bool coinSystem;
        int stars;
    };
    // Three stars at or under 10 moves, two at or under 14.
    const Case cases[] = {
        {0, false, 3},  {10, false, 3}, {11, false, 2}, {14, false, 2}, {15, false, 0},
        {99, false, 0}, {10, true, 3},  {14, true, 2},  {15, true, 1},  {99, true, 1},
    };
    // Past the second limit the coin system still grants one star, and without it there are none.
    for (const Case& c : cases)
        EXPECT_EQ(StarsForMoves(c.moves, 10, 14, c.coinSystem), c.stars) << c.moves << " " << c.coinSystem;
}

TEST(StarRules, InTheSwipeModeTakeBeatingACountNotMeetingIt) {
    // Meeting a limit loses the star here: 10 moves give two.
    const std::pair<int, int> cases[] = {{0, 3}, {9, 3}, {10, 2}, {13, 2}, {14, 1}, {50, 1}};
    for (const auto& [moves, stars] : cases) EXPECT_EQ(SwipeStarsForMoves(moves, 10, 14), stars) << moves;
}

}  // namespace
}  // namespace test
