/*
 * Drives the swipe board on small missions drawn as text and checks refills, the move budget,
 * queued swipes, ice, the preview row and the goals panel. A case plays a drawing, waits until the
 * board takes input, swipes, and then compares cubes, move count and interface. The wait matters
 * because a refill goes on dropping cubes after the move itself has ended. Some cases call the
 * board's own methods directly, to look at one step without a whole move around it.
 */
#include "game/modes/LevelSwipe.h"
#include "game/modes/UIManagerSwipe.h"
#include "tests/support/GameTest.h"
#include "tests/support/SwipeMissionArt.h"

namespace test {
namespace {

using enum Direction;

/// The cubes are all of the top's colour: only a swipe up absorbs any.
const SwipeMissionArt kTopCubes{{"......", "......", "a.....", "......", "......", ".a...."}};

class SwipeBoard : public GameTest {
protected:
    void Play(SwipeMissionArt art, swipe::RefillShares shares = {}) { PlayMission(*this, art, shares); }
    /// Waits each time until the board takes a swipe, which is a while after a refill.
    void SwipeWhenReady(const std::string& moves) {
        // Sends one letter at a time and waits before each, so that no swipe lands in the queue of
        // the one before.
        for (const char move : moves) {
            StepUntil(IsReady);
            Swipe(std::string(1, move));
        }
    }
    static bool IsReady() {
        // A swipe needs input switched on, no move under way, no cube still dropping and more than
        // half a second since the last move.
        return controls().isOn && !board().onMove && swipeBoard().notSetYetCubes == 0 &&
               controls().sinceLastMoveCounter > 0.5f;
    }
    // The cast is to a reference, so a board of another kind throws here instead of giving a null
    // to be used later.
    static LevelSwipe& swipeBoard() { return dynamic_cast<LevelSwipe&>(board()); }
    static UIManagerSwipe& swipeUi() { return dynamic_cast<UIManagerSwipe&>(ui()); }
    static int moves() { return manager().moveCount; }
    static std::size_t cubes() { return board().listCubes.size(); }
    /// Every cube the board has had, absorbed ones too, once every dropped one has landed.
    std::size_t MadeCubes() {
        // Counts the children of the container, as the list drops absorbed cubes. The number
        // cannot fall when a swipe absorbs some, so any rise means a refill.
        StepUntil([] { return swipeBoard().notSetYetCubes == 0; });
        return board().cubeCont->children().size();
    }
};

TEST_F(SwipeBoard, ARefillDropsOntoTheEmptiedHalfAndInputWaitsForTheLastCube) {
    // The ground runs from 2 to 7 both ways; ten cubes stand in columns 5 to 7, as after a swipe right.
    Play({{"...aaa", "...aaa", "...aaa", "....a.", "......", "......"}});
    ASSERT_EQ(swipeBoard().gridMaxCapacity, 64);
    ASSERT_EQ(cubes(), 10u);

    // Half of 64 makes 22 to drop, but only the 18 cells left of the middle are free.
    EXPECT_EQ(swipeBoard().SpawnCubesRandomOnGrid(Right, 0.2f), 22);
    // Three columns of six cells give the 18. The call returned the 22 it wanted (32 less the 10
    // standing), while this counter holds the cubes really dropped.
    EXPECT_EQ(swipeBoard().notSetYetCubes, 18);
    ASSERT_EQ(cubes(), 28u);
    // New cubes are appended to the list, so those from index 10 on are the dropped ones.
    for (std::size_t i = 10; i < cubes(); ++i) {
        const Cube& dropped = *board().listCubes[i];
        EXPECT_TRUE(dropped.x >= 2 && dropped.x <= 4) << dropped.x;
        // The cell belongs to its cube from the start of the fall, before the cube has landed.
        EXPECT_EQ(board().grid[dropped.x][dropped.y]->currentCube.get(), &dropped);
    }

    // They start one after another and each falls for 0.15 s.
    StepSeconds(0.2f);
    // After 0.2 s the first cubes are down and others are still to come, so the counter lies
    // strictly between 0 and 18.
    EXPECT_GT(swipeBoard().notSetYetCubes, 0);
    EXPECT_LT(swipeBoard().notSetYetCubes, 18);
    StepUntil([] { return swipeBoard().notSetYetCubes == 0; });
    StepSeconds(0.5f);
    for (const Cube* cube : board().listCubes) {
        EXPECT_NEAR(cube->transform()->localPosition().y, Cube::kRestHeight, 1e-4f);
        EXPECT_EQ(cube->transform()->localScale, Vec3(1));
    }
}

TEST_F(SwipeBoard, AMoveRefillsUntilTheBudgetIsSpentAndThenAsksForMovesOnce) {
    SwipeMissionArt art = kTopCubes;
    art.nbMoves3Star = 2;
    Play(art, {10, 0});
    // The budget is three times the three-star figure: 3 * 2 = 6.
    ASSERT_EQ(manager().nbMaxMoves, 6);

    std::size_t before = MadeCubes();
    // Sideways swipes absorb nothing on this drawing, so the mission goes on and only the refill
    // changes the count.
    for (const char move : std::string("LRL")) {
        SwipeWhenReady(std::string(1, move));
        EXPECT_GT(MadeCubes(), before) << "a refill after move " << moves();
        before = MadeCubes();
    }
    EXPECT_TRUE(IsShown(ui().moreMovesInGameButton)) << "three moves left";

    SwipeWhenReady("RL");
    before = MadeCubes();
    // Moves so far are 3 and 2, so this is the sixth and last. The second that follows gives a
    // refill time to appear if one were coming.
    SwipeWhenReady("R");
    StepSeconds(1);
    EXPECT_EQ(moves(), 6);
    EXPECT_EQ(MadeCubes(), before) << "no refill once the budget is spent";
    EXPECT_EQ(swipeBoard().notSetYetCubes, 0);
    EXPECT_TRUE(IsShown(ui().popupMoreMoves));
    EXPECT_FALSE(controls().isOn);
}

TEST_F(SwipeBoard, ASwipeQueuedAsAMoveEndsIsCountedBeforeTheBudgetIsJudged) {
    SwipeMissionArt art = kTopCubes;
    // One move for three stars gives a budget of 3, and the two swipes below leave one.
    art.nbMoves3Star = 1;
    Play(art, {10, 0});
    SwipeWhenReady("LR");
    const std::size_t before = MadeCubes();
    StepUntil(IsReady);
    // The first flick is the third move and starts at once. The second arrives while that one
    // runs, so the count still reads 3 and becomes 4 only when the queued swipe starts.
    Flick(Left);
    Flick(Right);
    EXPECT_EQ(moves(), 3);
    StepUntil([] { return moves() == 4; });
    EXPECT_EQ(swipeBoard().notSetYetCubes, 0) << "the budget was spent when the first of the two ended";
    StepSeconds(1);
    EXPECT_EQ(moves(), 4);
    EXPECT_TRUE(IsShown(ui().popupMoreMoves));
    EXPECT_EQ(MadeCubes(), before) << "nor after either of the two";

    // A win is judged after the queued swipe has started too, so that it costs the stars of two moves.
    PlayMission(*this, {{"....c.", "......", "......", "..a...", "......", "......"}, "ABCD", 1, {}, 2});
    StepUntil(IsReady);
    // The goal is a single cube, which the swipe up delivers; the swipe left is queued before the
    // win is judged.
    Flick(Up);
    Flick(Left);
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    EXPECT_EQ(moves(), 2);
    EXPECT_EQ(ui().score, 2);
}

TEST_F(SwipeBoard, AnIcedCubeThatStandsAgainstAWallCracksWithoutMoving) {
    // The wall stands right beside the iced cube, so a swipe right cannot move it. The other cube
    // has an open row, and no side takes its colour.
    SwipeMissionArt art{{"e#....", "......", "......", "......", "......", "b....."}};
    art.sides = "DDDD";
    Play(art, {0, 0});
    // The drawing's first column is x 2 and its top row is y 7. The pointer is kept to look at the
    // same cube after the swipe.
    const Cube* iced = board().grid[2][7]->currentCube;
    ASSERT_TRUE(iced && iced->isIce);
    SwipeWhenReady("R");
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(std::pair(iced->x, iced->y), std::pair(2, 7));
    EXPECT_FALSE(iced->isIce);
}

TEST_F(SwipeBoard, ThePreviewRowLinesUpInFrontOfTheBoardAndIsPushedAwayByTheWin) {
    Play(kTopCubes, {10, 0});
    // A share of 10 percent of 64 cells is 6.4, which comes out as 6 cubes.
    const int amount = swipeBoard().CalculateAmountOfCubes();
    ASSERT_EQ(amount, 6);
    swipeBoard().SpawnNextCubes();
    ASSERT_EQ(swipeBoard().nextCubes.size(), 6u);
    EXPECT_EQ(cubes(), 2u) << "the row is not on the board";
    StepSeconds(1);
    // The row stands at z -7. Cubes are 1 wide with gaps of 1/6, so they start at about x -3.08
    // and step by about 1.17 to 2.75, centred on 0.
    const float rowZ = -(10 / 2) - 2;
    const auto& row = swipeBoard().nextCubes;
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_THAT(row[i]->transform()->position(),
                    IsNear(Vec3(-(1 / 6.0f + 6) / 2 + i * (1 + 1 / 6.0f), -1.5f, rowZ)));
    }
    // The win pushes the row 6 further away, from z -7 to -13.
    swipeBoard().OnWin();
    StepSeconds(1);
    EXPECT_NEAR(row[0]->transform()->position().z, rowZ - 6, 1e-3f);
}

TEST_F(SwipeBoard, TheGoalsPanelCountsDownToATick) {
    Play({{"......", "......", "......", "......", "......", "......"}, "ABCD", 3});
    const auto number = [](int objective) {
        return swipeUi().objectives[objective]->Find("Amount")->gameObject()->GetComponent<Text>();
    };
    const auto ticked = [](int objective) {
        return swipeUi().objectives[objective]->Find("Coche")->gameObject()->activeSelf();
    };
    EXPECT_TRUE(IsShown(swipeUi().objectives[0]));
    EXPECT_FALSE(IsShown(swipeUi().objectives[1]));
    EXPECT_EQ(number(0)->text, "3");
    swipeBoard().UpdateGoals(CubeType::Cube2);
    // A fifth type has no objective of its own but still counts towards the total: 3 less 2 leaves
    // 1.
    swipeBoard().UpdateGoals(CubeType::Cube5);
    EXPECT_EQ(number(0)->text, "1");
    EXPECT_FALSE(ticked(0));
    EXPECT_NEAR(swipeUi().goalJauge->fillAmount, 2 / 3.0f, 1e-5f);
    // The third cube meets the goal: the tick takes the place of the number and the gauge is full.
    swipeBoard().UpdateGoals(CubeType::Cube2);
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(IsShown(number(0)));
    EXPECT_EQ(swipeUi().goalJauge->fillAmount, 1);

    // By colour, 10, 0, 5 and 0: a colour without a goal changes nothing but the total.
    Play({{"......", "......", "......", "......", "......", "......"}, "ABCD", 0, {10, 0, 5, 0}});
    for (const auto& [objective, shown] :
         {std::pair{0, false}, {1, true}, {2, false}, {3, true}, {4, false}}) {
        EXPECT_EQ(IsShown(swipeUi().objectives[objective]), shown) << objective;
    }
    EXPECT_EQ(number(3)->text, "5");
    swipeBoard().UpdateGoals(CubeType::Cube2);
    swipeBoard().UpdateGoals(CubeType::Cube5);
    EXPECT_EQ(swipeBoard().totalCubesSwiped, 2);
    EXPECT_EQ(swipeUi().goalJauge->fillAmount, 0);
    EXPECT_EQ(swipeBoard().cubesSwipedDico.size(), 4u) << "no entry for a colour without a goal";
    // Four of the five wanted leave 1. The gauge jumps to full all the same, because the total
    // goal is 0.
    for (int i = 0; i < 4; ++i) swipeBoard().UpdateGoals(CubeType::Cube3);
    EXPECT_EQ(number(3)->text, "1");
    EXPECT_EQ(swipeUi().goalJauge->fillAmount, 1) << "there is no total to measure by";
    swipeBoard().UpdateGoals(CubeType::Cube3);
    EXPECT_TRUE(ticked(3));
    EXPECT_TRUE(IsShown(swipeUi().objectives[3]->Find("GoalFX")));
    EXPECT_FALSE(swipeBoard().IsWon()) << "the first colour is still short";

    EXPECT_EQ(UIManagerSwipe::ObjectiveIndexOf(CubeType::Cube1), 1);
    EXPECT_EQ(UIManagerSwipe::ObjectiveIndexOf(CubeType::Cube4), 4);
    EXPECT_EQ(UIManagerSwipe::ObjectiveIndexOf(CubeType::Cube5), std::nullopt) << "five objectives, 0 to 4";
}

}  // namespace
}  // namespace test
