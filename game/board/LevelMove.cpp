/*
 * Plays one swipe on the board, from the rules' verdict to the state after the last cube has
 * stopped. BeginMove lets ResolveMove work out the outcome, then SlideCubes only animates toward
 * it and EndMove clears goals, ticks countdowns and checks the moves left. The order matters: the
 * slides read coordinates that are already final, and onMove stays up from BeginMove to the end of
 * EndMove. The move count and running combo live in LevelManager, so they carry over from board to
 * board.
 */
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/Controller.h"
#include "game/board/Level.h"
#include "game/board/LevelManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SoundManager.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr int kMovesLeftForOffer = 3;
constexpr float kIceChainDelay = 0.125f;

/// The Euler angles that tip something over toward `direction`.
Vec3 TippedToward(Direction direction, float degrees) {
    const Coord step = StepOf(direction);
    return Vec3(step.y, 0, -step.x) * degrees;
}

}  // namespace

void Level::Move(Direction direction) {
    if (BeginMove(direction, true)) StartSequence(AnimMove(direction));
}

// A swipe that ResolveMove turns down costs no move: the grid is reset and the count, combo and
// onMove stay as they were.
bool Level::BeginMove(Direction direction, bool withSound) {
    R& root = *R::get;
    Controller& controls = *root.controls;
    if (!ResolveMove(grid, listCubes, direction)) {
        controls.OnFailedMove();
        ResetGrid();
        return false;
    }

    if (withSound) root.soundManager->PlaySwipeSound();
    onMove = true;
    ++root.levelManager->moveCount;
    combo = 0;
    root.ui->HideCombo();
    if (controls.smoothing == MovementSmoothing::Full) controls.ResetMove(false);
    if (controls.tilt == Tilt::Basic) TiltTo(TippedToward(direction, controls.tiltAngle), controls.tiltSpeed);
    return true;
}

Sequence Level::AnimMove(Direction direction) {
    co_await SlideCubes(direction, false);
    EndMove();
}

Sequence Level::SlideCubes(Direction direction, bool stillCubesToo) {
    const R& root = *R::get;
    root.ui->UpdateMoves();
    // Lifts from a combo wave carry this ID and animate the height of the same cubes, so they have
    // to end before the slides take over the position.
    Tweens::Kill(kComboTweenId, true);
    HapticManager::Play(HapticForce::Light);

    float longest = 0;
    for (Cube* cube : listCubes) longest = std::max(longest, StartSlide(*cube, direction, stillCubesToo));
    root.ui->comboOnSides ? root.ui->PlaceCombo(direction) : root.ui->ResetPosCombo();

    // The smoothing mode decides when ResetMove is called: Full at the start of the move, Semi
    // halfway through the longest slide, None once EndMove has settled the board.
    if (root.controls->smoothing == MovementSmoothing::Semi) {
        const double start = Time::time();
        co_await Wait(longest / 2);
        root.controls->ResetMove(false);
        // What is left rather than the other half, or the two waits would each round up to a frame.
        const auto left = static_cast<float>(longest - (Time::time() - start));
        if (left > kTimeTolerance / 2) co_await Wait(left);
    } else {
        co_await Wait(longest);
    }
}

// Returns how long this cube's slide lasts; the longest one sets the length of the whole move.
// With evenIfStill, a cube that stays put gets a zero-second tween, so that it too has a
// completion that calls OnEndMove.
float Level::StartSlide(Cube& cube, Direction direction, bool evenIfStill) {
    const int length = cube.SlideLength();
    if (length == 0 && !evenIfStill) return 0;

    // speedAltMovement is seconds per unit of length, not a speed: at 0.05, a slide of 4 takes 0.2
    // seconds.
    const float seconds = speedAltMovement * length;
    TileGrid& tile = *grid[cube.x][cube.y];
    const Vec3 target = tile.transform()->localPosition();
    TweenLocalPosition(cube.transform(), {target.x, Cube::kRestHeight, target.z}, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([&cube, direction] { cube.OnEndMove(direction); });
    // The spin grows with the length and shares the slide's duration, so a longer slide turns the
    // cube further.
    if (R::get->hasRoll && length > 0) {
        TweenWorldSpin(cube.transform(), TippedToward(direction, R::get->speedRoll * length), seconds)
            .SetEase(Ease::InOutQuad);
    }
    if (tile.type == TileType::Goal) tile.AddCubeToListDest(&cube);
    return seconds;
}

// Tiles are settled before cubes on goals are removed, because both work on the same grid.
// Countdowns and the help offer are skipped on a win, so clearing the board with the very last
// move does not ask for more moves.
void Level::EndMove() {
    R& root = *R::get;
    ResetGrid();
    RemoveCubesOnGoals(grid, listCubes);
    if (listCubes.empty()) {
        root.Win();
    } else {
        for (Cube* cube : listCubes) {
            if (cube->isCountdown) cube->SetCountdown(cube->countdown - 1);
        }
        OfferHelpIfShortOfMoves();
    }

    if (root.controls->smoothing == MovementSmoothing::None) root.controls->ResetMove(false);
    // Lowered before the controls hear of the end, since TryTiltBack does nothing while a move is
    // on.
    onMove = false;
    combo = 0;
    root.controls->OnEndMove();
}

void Level::OfferHelpIfShortOfMoves() {
    R& root = *R::get;
    const int movesLeft = root.levelManager->MovesLeft();
    if (movesLeft == 0) root.AskMoreMoves();
    // Exact equality, so the offer comes as the count passes this point and not after every later
    // move: with 20 moves allowed, it comes after the 17th.
    if (movesLeft != kMovesLeftForOffer) return;

    // A player who still holds some powerup is offered moves instead of a booster.
    const bool inStock =
        std::ranges::any_of(root.powerupManager->listPowerupsAmount, [](int stock) { return stock > 0; });
    const bool offerBooster = RemoteConfigLoader::PermanentBoosters.IsEnabled && !inStock;
    offerBooster ? root.ui->ShowALittleHelpPowerUpButton() : root.ui->ShowMoreMovesInGameButton();
}

void Level::ResetGrid() {
    for (const auto& column : grid) {
        for (TileGrid* tile : column) {
            tile->Settle();
            tile->futureCube = {};
            tile->listCubeDest.clear();
        }
    }
}

void Level::BreakIceFrom(Coord coord, Direction direction) {
    // Links break one after another: the first at once, the second after 0.125 seconds, the third
    // after 0.25.
    for (int link = 0; Cube * cube : IceChain(listCubes, coord, direction)) {
        cube->StartSequence(cube->RemoveIce(kIceChainDelay * link++));
    }
}

void Level::AddCombo(int cubeTypeID) {
    LevelManager& manager = *R::get->levelManager;
    // WaveThrough compares cube types with this to choose which cubes explode rather than bounce
    // back.
    manager.lastComboID = cubeTypeID;
    ++combo;
    ++manager.totalCombo;
}

void Level::Update() {
    if (onMove) return;
    float& total = R::get->levelManager->totalCombo;
    // Drains by speedComboFalloff per second, but only between moves, so a long slide does not eat
    // into the combo.
    total = std::max(total - Time::deltaTime() * R::get->speedComboFalloff, 0.0f);
}

void Level::TryTiltBack() {
    const Controller& controls = *R::get->controls;
    if (controls.tilt == Tilt::Basic && !onMove && controls.shouldTiltBack) ForceTiltBack();
}

void Level::ForceTiltBack() {
    TiltTo(Vec3(0), R::get->controls->tiltSpeedBack);
}

void Level::TiltTo(Vec3 angles, float seconds) {
    // An earlier tilt may still be running and would pull the same rotation toward another angle.
    tiltTween_.Kill();
    tiltTween_ = TweenLocalRotation(transform(), Euler(angles), seconds).SetEase(R::get->controls->tileEase);
}

}  // namespace game
