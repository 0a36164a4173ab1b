/*
 * Measures how far the pressed pointer has moved from a reference point and turns drags longer
 * than `distanceSwipe` into moves of the current board. `Update` does this each frame; depending
 * on `smoothing`, a swipe is queued until the board can take it or played at once. `OnEndMove`
 * plays what was queued if the finger has already left the board. `ResetMove` restarts the
 * measuring, and `Init` has to run first because it sets the swipe distance and the tilt.
 */
#include "game/board/Controller.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/board/LevelManager.h"
#include "game/modes/LevelSwipe.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"

namespace game {
namespace {

constexpr std::array kVerticalFirst = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
constexpr std::array kHorizontalFirst = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

// The swipe mode refills its board after every move and needs time for it.
constexpr float kSwipeModeQueuePause = 0.5f;
// After this many seconds, cubes still dropping no longer hold back a swipe in `PlaySwipeAtOnce`.
constexpr float kSwipeModeLongestRefill = 1;
// The share of the remaining turn made per frame: a still finger has about 78% of its lean after
// three frames.
constexpr float kFullTiltResponse = 0.4f;

}  // namespace

Level& Controller::board() {
    return *R::get->levelManager->level;
}

bool Controller::IsFingerOnBoard() {
    return Input::pointerIsDown() && !EventSystem::IsPressOnUi();
}

int Controller::CubesStillDropping() {
    const auto* swipeBoard = dynamic_cast<const LevelSwipe*>(&board());
    return swipeBoard ? swipeBoard->notSetYetCubes : 0;
}

// `distanceSwipe` is in pixels, so it has to be worked out again whenever the screen changes size.
void Controller::Awake() {
    Screen::resized.Add(this, [this] { FitScreen(); });
}

void Controller::FitScreen() {
    distanceSwipe = Screen::width() *
                    (Screen::IsTablet() ? tabletScreenWidthRatioForSwipe : phoneScreenWidthRatioForSwipe);
}

void Controller::Init() {
    FitScreen();
    tilt = Prefs::GetInt(keys::kHasTilt) == 1 ? Tilt::Basic : Tilt::None;
    StartGame();
}

void Controller::StartGame() {
    isOn = onStart = true;
    ResetMove(true);
}

// The queued swipe is dropped too, because `OnEndMove` does not look at `isOn` and would still
// play it.
void Controller::Stop() {
    isOn = hasNextMove = false;
    ResetMove(true);
}

void Controller::Restart() {
    Stop();
    isOn = true;
}

// Queue and counter are settled before the board is called, so whatever it calls back finds them
// up to date.
void Controller::Move(Direction direction) {
    // Starting the game arms `onStart` again, so it is cleared afterwards.
    if (onStart) R::get->StartGame();
    onStart = false;
    lastMove = direction;
    sinceLastMoveCounter = 0;
    hasNextMove = false;
    board().Move(direction);
}

// Replaces a swipe queued earlier. Only the drag restarts, so the tilt goes on from where the
// finger went down.
void Controller::SetNextMove(Direction direction) {
    nextMove = direction;
    hasNextMove = true;
    ResetMove(false);
}

void Controller::ResetMove(bool forced) {
    pointRef = Input::pointerPosition();
    distance = Vec2(0);
    if (!forced) return;
    pointRefForTilt = pointRef;
    distanceForTilt = Vec2(0);
}

// With the finger still on the board, `Update` goes on handling the queue. A queued repeat of the
// last move is not played here.
void Controller::OnEndMove() {
    if (IsFingerOnBoard()) return;
    if (!hasNextMove) {
        TiltBack();
        ResetMove(true);
    } else if (nextMove != lastMove) {
        Move(nextMove);
    }
}

void Controller::OnFailedMove() {
    if (!IsFingerOnBoard()) TiltBack();
}

void Controller::TiltBack() {
    if (tilt == Tilt::Basic) shouldTiltBack = true;
    board().TryTiltBack();
}

void Controller::Update() {
    if (!isOn || !R::get || R::get->mode == Mode::MAP || !R::get->levelManager) return;

    // Comes before the distances are measured, so that a new press starts from zero.
    if (Input::pointerWentDown()) {
        shouldTiltBack = false;
        ResetMove(true);
    }
    if (IsFingerOnBoard()) {
        distance = Input::pointerPosition() - pointRef;
        distanceForTilt = Input::pointerPosition() - pointRefForTilt;
        smoothing == MovementSmoothing::Memory ? QueueAndPlaySwipe() : PlaySwipeAtOnce();
    }
    if (Input::pointerWentUp()) {
        shouldTiltBack = true;
        board().TryTiltBack();
        // While the board moves, the tilt keeps its reference point; `OnEndMove` resets it later
        // if nothing is queued.
        ResetMove(!board().onMove);
    }
    // Also runs with no finger down: once `distanceForTilt` is zero, it eases the board back to
    // level.
    if (tilt == Tilt::Full) FollowFinger();
    sinceLastMoveCounter += Time::deltaTime();
}

// Projects the drag on the direction: with a swipe distance of 250, a drag of (-300, 40) passes
// for Left with 300 but not for Up with 40.
bool Controller::HasDraggedPast(Direction direction) const {
    const Coord step = StepOf(direction);
    return distance.x * step.x + distance.y * step.y > distanceSwipe;
}

void Controller::QueueAndPlaySwipe() {
    const Vec2 length = glm::abs(distance);
    // An exact diagonal such as (300, 300) is left to the loop below, where Right is tested before
    // Up and wins.
    if (length.x > distanceSwipe && length.y > distanceSwipe && length.x != length.y) {
        // A quick diagonal flick passes both ways in one frame; the player meant the longer of the two.
        const bool across = length.x > length.y;
        SetNextMove(across ? (distance.x > 0 ? Direction::Right : Direction::Left)
                           : (distance.y > 0 ? Direction::Up : Direction::Down));
    } else {
        // Queueing restarts the drag, so only the first test that passes counts.
        for (const Direction direction : distance.x > distance.y ? kVerticalFirst : kHorizontalFirst) {
            if (HasDraggedPast(direction)) SetNextMove(direction);
        }
    }
    if (!hasNextMove || board().onMove) return;
    // The swipe mode accepts the same direction again once its refill is over. On other boards a
    // repeat waits in the queue unless it is the move that starts the game.
    const bool playable = R::get->mode == Mode::SWIPE
                              ? sinceLastMoveCounter > kSwipeModeQueuePause && CubesStillDropping() == 0
                              : nextMove != lastMove || onStart;
    if (playable) Move(nextMove);
}

void Controller::PlaySwipeAtOnce() {
    if (CubesStillDropping() > 0 && sinceLastMoveCounter <= kSwipeModeLongestRefill) return;
    for (const Direction direction : distance.x > distance.y ? kHorizontalFirst : kVerticalFirst) {
        if (HasDraggedPast(direction) && !board().onMove) Move(direction);
    }
}

// A drag of half `distanceSwipe` gives half of `tiltAngle`, and one beyond it gives no more than
// the full angle.
void Controller::FollowFinger() {
    const Vec2 lean = glm::clamp(distanceForTilt / distanceSwipe, -1.0f, 1.0f) * tiltAngle;
    Quat& rotation = board().transform()->localRotation;
    rotation = glm::slerp(rotation, Euler({lean.y, 0, -lean.x}), kFullTiltResponse);
}

}  // namespace game
