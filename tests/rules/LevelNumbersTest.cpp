/*
 * Pins the numbering that keeps level kinds apart: swipe levels are shifted up by 90000, while
 * pack levels run ten to a pack.
 */
#include <gmock/gmock.h>

#include "game/rules/LevelNumbers.h"

namespace test {
namespace {

using namespace game;

TEST(LevelNumbers, KeepSwipeAndPackLevelsApartFromTheMainOnes) {
    const std::pair<int, int> swipe[] = {{0, 90000}, {12, 90012}, {1'000'000'000, 1'000'090'000}};
    for (const auto& [level, number] : swipe) EXPECT_EQ(SwipeLevelNumber(level), number) << level;

    // Pack 3, level 4 gives 3 * 10 + 4 = 34.
    const std::tuple<int, int, int> pack[] = {{0, 0, 0}, {0, 9, 9}, {1, 0, 10}, {3, 4, 34}};
    for (const auto& [packNumber, level, number] : pack)
        EXPECT_EQ(PackLevelNumber(packNumber, level), number) << packNumber << " " << level;
    EXPECT_EQ(PackLevelName("Forest", 3), "Level-Forest-3");
}

}  // namespace
}  // namespace test
