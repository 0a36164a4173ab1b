#pragma once

#include "engine/tween/Ease.h"
#include "game/Prelude.h"
#include "game/rules/BoardTypes.h"

namespace game {

class Level;

/// When a drag starts counting anew: `None` when the move ends, `Full` when it starts, `Semi` half way.
/// `Memory` counts anew at every swipe and queues one made while the board moves.
enum class MovementSmoothing { None, Full, Semi, Memory };
/// `Basic` tips the board toward each swipe; `Full` has it follow the finger.
enum class Tilt { None, Basic, Full };

/// Turns drags into swipes on the live board. Stopping and restarting it is how popups and sequences keep
/// the player off the board.
class Controller : public Component {
public:
    float phoneScreenWidthRatioForSwipe = 0.25f;
    float tabletScreenWidthRatioForSwipe = 0.125f;
    /// In seconds, toward a swipe and back.
    float tiltSpeed = 0;
    float tiltSpeedBack = 0;
    float tiltAngle = 0;
    Ease tileEase = Ease::OutQuad;
    MovementSmoothing smoothing = MovementSmoothing::Memory;
    Tilt tilt = Tilt::None;

    bool shouldTiltBack = false;
    /// How far a drag must go to be a swipe, in screen pixels.
    float distanceSwipe = 0;
    bool isOn = false;
    /// The next move starts the game.
    bool onStart = false;
    bool hasNextMove = false;
    Direction nextMove = Direction::Right;
    Direction lastMove = Direction::Right;
    float sinceLastMoveCounter = 0;

    void Init();
    /// Unlike `Restart`, keeps a queued swipe and has the next move start the game.
    void StartGame();
    void Stop();
    void Restart();

    void Move(Direction direction);
    void SetNextMove(Direction direction);
    /// The drag counts from where the pointer is now; when `forced`, so does the tilt.
    void ResetMove(bool forced);
    void OnEndMove();
    void OnFailedMove();

protected:
    void Awake() override;
    void Update() override;

private:
    static Level& board();
    static bool IsFingerOnBoard();
    static int CubesStillDropping();
    void FitScreen();
    bool HasDraggedPast(Direction direction) const;
    void QueueAndPlaySwipe();
    void PlaySwipeAtOnce();
    void TiltBack();
    void FollowFinger();

    // Where the drag and the tilt count from, and how far the pointer is from there; y is up.
    Vec2 pointRef{0};
    Vec2 pointRefForTilt{0};
    Vec2 distance{0};
    Vec2 distanceForTilt{0};
};

}  // namespace game
