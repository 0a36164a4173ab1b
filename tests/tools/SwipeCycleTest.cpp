#include "tests/support/BoardArt.h"
#include "tests/support/GameTest.h"
#include "tools/levels/SwipeCycle.h"

namespace test {
namespace {

using namespace game;

TEST(SwipeCycle, FindsTheFewestMovesThatARepeatedCycleClearsABoardIn) {
    struct Case {
        BoardArt board;
        int most;
        std::optional<int> moves;
    };
    const Case cases[] = {
        // Right first: one move, found only where the budget allows it.
        {kOneMoveBoard, 1, 1},
        {kOneMoveBoard, 0, std::nullopt},
        // Down then left: a cycle begun on its second swipe, anticlockwise or clockwise.
        {{{"#..#", "#.a#", "A..#", "####"}}, 2, 2},
        {{{"#..#", "#.a#", "A..#", "####"}}, 1, std::nullopt},
        // The countdown runs out whatever the rhythm.
        {{{"A.", "#1"}}, 50, std::nullopt},
    };
    for (const auto& [art, most, moves] : cases) {
        SCOPED_TRACE(testing::Message() << art.rows[0] << " within " << most);
        EXPECT_EQ(tools::CycleMoves(art.ToTemplate(), most), moves);
    }
}

TEST(SwipeCycle, ALevelFallsOnlyWhenEveryBoardFallsWithinTheOneBudget) {
    const LevelTemplate quick = kOneMoveBoard.ToTemplate();
    const LevelTemplate timed = BoardArt{{"A.", "#1"}}.ToTemplate();
    EXPECT_TRUE(tools::FallsToACycle({&quick, &quick}, 2));
    EXPECT_FALSE(tools::FallsToACycle({&quick, &quick}, 1));
    EXPECT_FALSE(tools::FallsToACycle({&quick, &timed}, 50));
    EXPECT_FALSE(tools::FallsToACycle({}, 50));
}

}  // namespace
}  // namespace test
