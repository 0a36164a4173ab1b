/*
 * Covers how a level pack is presented and where play goes after it. Stars per level feed the
 * count of levels won, which in turn decides the look, the text and the bar of a pack.
 */
#include <gmock/gmock.h>

#include "game/rules/PackRules.h"

namespace test {
namespace {

using namespace game;

TEST(PackRules, APackIsLockedInProgressOrCompleteByItsLevelsWon) {
    // -1 marks a level not won, while 0 is a win without stars, so three of these five count.
    const std::vector<int> stars = {3, 0, -1, 2, -1};
    EXPECT_EQ(PlayedLevels(stars), 3) << "a win without a star counts";
    EXPECT_EQ(LookOfPack(false, 5, 5), PackLook::Locked) << "whatever is stored for it";
    EXPECT_EQ(LookOfPack(true, 3, 5), PackLook::Unlocked);
    EXPECT_EQ(LookOfPack(true, 5, 5), PackLook::Complete);
    EXPECT_EQ(PackProgressText(3, 12), "3 / 12");
    EXPECT_FLOAT_EQ(PackProgressFill(3, 12), 0.25f);
    EXPECT_FLOAT_EQ(PackProgressFill(0, 0), 0) << "an empty pack";
}

TEST(PackRules, AFinishedPackLeadsToTheNextPackBoughtAtItsFirstLevelNotWon) {
    struct Case {
        int finished;
        std::vector<bool> bought;
        std::optional<int> next;
    };
    // The search runs forward only and never wraps: finishing pack 1 with pack 2 not bought gives
    // nothing, although pack 0 is bought.
    const Case cases[] = {
        {0, {true, true, true}, 1},
        {0, {true, false, true}, 2},
        {1, {true, true, false}, std::nullopt},
        {2, {true, true, true}, std::nullopt},
        {0, {true}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PackAfter(c.finished, c.bought), c.next) << c.finished;

    EXPECT_EQ(FirstLevelToPlay({}), 0);
    EXPECT_EQ(FirstLevelToPlay({-1, -1}), 0);
    EXPECT_EQ(FirstLevelToPlay({2, 0, -1, 3}), 2);
    EXPECT_EQ(FirstLevelToPlay({2, 1, 3}), 0) << "all won: from the start again";
}

}  // namespace
}  // namespace test
