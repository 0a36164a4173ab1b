/*
 * Drives the controls with a finger on a board where every swipe has room, and counts the moves
 * that result. Begin starts a level and picks a smoothing; Drag leaves the finger down, so a test
 * can look at the board, move on or let go. The frames stepped in between matter, because a swipe
 * made during a move is queued, replaced or dropped, depending on the smoothing and on the gate
 * worked by StartGame, Stop and Restart.
 */
#include "engine/platform/Screen.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using enum Direction;

const Vec2 kStart(500, 900);
/// Every swipe moves its cube: three cells at first, six from side to side.
const BoardArt kOpenBoard{{".......", ".......", ".......", "...a...", ".......", ".......", "......."}};

class SwipeInput : public GameTest {
protected:
    void Begin(MovementSmoothing smoothing = MovementSmoothing::Memory) {
        Play(kOpenBoard);
        // Set after Play, so that it applies to the controls of the level just begun.
        controls().smoothing = smoothing;
    }
    void Drag(Vec2 by) {
        Press(kStart);
        MoveTo(kStart + by);
    }
    static int moves() { return manager().moveCount; }
    // When the board leans by an angle, the sideways part of this vector is the sine of that
    // angle.
    static Vec3 boardUp() { return board().transform()->localRotation * Vec3(0, 1, 0); }
};

TEST_F(SwipeInput, ADragMustPassAQuarterOfAPhoneOrAnEighthOfATablet) {
    // 1080 / 4 = 270 and 1536 / 8 = 192. A drag of exactly that length is not yet a swipe; one
    // pixel more is.
    for (const auto& [width, height, threshold] : {std::tuple{1080, 1920, 270}, {1536, 2048, 192}}) {
        Screen::SetSize(width, height);
        Begin();
        Drag({threshold, 0});
        EXPECT_EQ(moves(), 0);
        MoveTo(kStart + Vec2(threshold + 1, 0));
        EXPECT_EQ(moves(), 1);
        EXPECT_TRUE(root().hasStarted && !controls().onStart && !ui().menuStart->activeSelf());
        Release();
    }
}

TEST_F(SwipeInput, AFlickPastBothWaysGoesTheLongerWayWithMemory) {
    // By quadrant: longer across, longer up or down, and past the threshold across only. A drag as long
    // both ways, and every drag with the other smoothings, goes by the order of the tests.
    const std::tuple<Vec2, Direction, Direction> cases[] = {
        {{400, 300}, Right, Right},  {{300, 400}, Up, Up},       {{400, 100}, Right, Right},
        {{-400, 300}, Left, Up},     {{-300, 400}, Up, Up},      {{-400, 100}, Left, Left},
        {{-400, -300}, Left, Down},  {{-300, -400}, Down, Left}, {{-400, -100}, Left, Left},
        {{400, -300}, Right, Right}, {{300, -400}, Down, Right}, {{400, -100}, Right, Right},
        {{300, 300}, Right, Up},     {{300, -300}, Down, Right},
    };
    // For example, {-400, 300} goes Left with memory, as 400 is longer than 300, but Up without
    // it. Each run begins a new level, so lastMove comes from this drag.
    for (const auto& [drag, withMemory, otherwise] : cases) {
        for (const MovementSmoothing smoothing : {MovementSmoothing::Memory, MovementSmoothing::None}) {
            Begin(smoothing);
            Drag(drag);
            Release();
            EXPECT_EQ(controls().lastMove, smoothing == MovementSmoothing::Memory ? withMemory : otherwise)
                << drag.x << ", " << drag.y << " with smoothing " << static_cast<int>(smoothing);
        }
    }
}

TEST_F(SwipeInput, EachSmoothingRestartsTheDragAtItsOwnMoment) {
    // The finger swipes right and then, during the 18 frames of that move, goes up.
    using enum MovementSmoothing;
    // Semi refuses the second swipe at frame 3 but takes it at frame 12, so its restart falls
    // between the two. None still refuses at 12, while Full and Memory accept as early as 3.
    const std::tuple<MovementSmoothing, int, bool> cases[] = {
        {Full, 3, true}, {Semi, 3, false}, {Semi, 12, true}, {None, 12, false}, {Memory, 3, true}};
    for (const auto& [smoothing, frame, playsUp] : cases) {
        Begin(smoothing);
        Drag({300, 0});
        Step(frame);
        // This point is straight above the end of the first drag, so it is a plain upward swipe
        // only when measured from there and not from kStart.
        MoveTo(kStart + Vec2(300, 300));
        StepSeconds(1);
        EXPECT_EQ(moves(), playsUp ? 2 : 1) << static_cast<int>(smoothing) << " at " << frame;
        Release();
    }
}

TEST_F(SwipeInput, OnlyTheLastSwipeMadeDuringAMoveIsPlayedAfterIt) {
    Begin();
    // Right plays at once, Up is queued, and Down then takes the place of Up.
    for (const Direction direction : {Right, Up, Down}) Flick(direction);
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(FramesUntil([] { return moves() == 2; }), 11);
    EXPECT_EQ(controls().lastMove, Down);

    Flick(Down);
    StepSeconds(1);
    EXPECT_TRUE(controls().hasNextMove) << "a repeat of the last move stays queued";
    EXPECT_EQ(moves(), 2);
}

TEST_F(SwipeInput, TheGateBlocksSwipesAndOnlyStartGameKeepsTheQueue) {
    Begin();
    Flick(Right);
    Flick(Up);
    controls().StartGame();
    EXPECT_TRUE(controls().hasNextMove);
    controls().Stop();
    StepSeconds(1);
    Swipe("L");
    EXPECT_EQ(moves(), 1);
    controls().Restart();
    Swipe("L");
    // Two moves and not three: the Up that was queued before Stop has not been played.
    EXPECT_EQ(moves(), 2);
}

TEST_F(SwipeInput, ADragThatBeginsOnTheUiIsNoSwipe) {
    Begin();
    const Vec2 button = GameObject::Find("SettingsButton")->transform()->position();
    Press(button);
    // The drag is long enough for a swipe, so its start on the button is what rules it out.
    MoveTo(button - Vec2(0, 600));
    Release();
    EXPECT_FALSE(root().hasStarted);
}

TEST_F(SwipeInput, TheBoardTiltsTowardASwipeUntilTheFingerLifts) {
    Prefs::SetInt("HasTilt", 1);
    Begin();
    const float lean = std::sin(glm::radians(controls().tiltAngle));
    Drag({300, 0});
    StepSeconds(1);
    EXPECT_NEAR(boardUp().x, lean, 1e-4f);
    Release();
    StepSeconds(1);
    EXPECT_NEAR(boardUp().x, 0, 1e-4f);

    controls().tilt = Tilt::Full;
    // A drag of 800 leans the board no more than tiltAngle, which acts as the limit.
    Drag({0, 800});
    StepSeconds(1);
    EXPECT_NEAR(boardUp().z, lean, 1e-4f) << "and no further";
}

}  // namespace
}  // namespace test
