/*
 * Plays a swipe mission on the shared board. Init copies the goals, sets up grid and cubes and
 * hands the move budget to the level manager. Move then starts a coroutine that slides the cubes,
 * removes those on goals, judges the mission, and either wins or offers moves and refills the
 * board. UpdateGoals keeps the counts that IsWon compares with the goals.
 */
#include "game/modes/LevelSwipe.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/Controller.h"
#include "game/board/LevelManager.h"
#include "game/modes/UIManagerSwipe.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SoundManager.h"

namespace game {
namespace {

constexpr int kMovesLeftForOffer = 3;
constexpr float kExplosionStepSeconds = 0.01f;
constexpr float kPreviewPushSeconds = 0.5f;
constexpr float kPreviewPushDistance = 6;

}  // namespace

void LevelSwipe::Init() {
    R& root = *R::get;
    for (int color = 0; color < kBoardColorCount; ++color) {
        goalsDico[static_cast<CubeType>(color)] = cubeNeeded[color];
        cubesSwipedDico[static_cast<CubeType>(color)] = 0;
    }
    // The grid comes first, because SetUpCubes enters each cube in its cell.
    BuildGrid();
    SetUpCubes();
    ColorCells();
    ContinueEdgesIntoCorners();

    nbMoves2Star = swipe::TwoStarMoves(nbMoves3Star);
    nbMoves1Star = swipe::BudgetFor(nbMoves3Star);
    // OfferMoves measures the moves left against the manager's copy of the budget.
    root.levelManager->nbMaxMoves = nbMoves1Star;
    overlay = transform()->Find("Overlay");
    overlaySprite = overlay->Find("Sprite")->gameObject()->GetComponent<SpriteRenderer>();
    overlaySprite->SetEnabled(false);
    gridMaxCapacity = CalculateGridMaxCapacity();
    root.ui->PlaceAnchors();
    nextCubesParent = GameObject::Create("NextCubes");
    // Null when the HUD is of another kind, which is why UpdateGoals tests it before each use.
    ui = dynamic_cast<UIManagerSwipe*>(root.ui.get());

    if (RemoteConfigLoader::BossSwipeConfig.IsEnabled) {
        SoundManager::get->FadeMusicToBoss();
        ApplyZoning(true, false);
    }
    AddGround();
    AddBoardSkin();
}

void LevelSwipe::SetUpCubes() {
    const float starChance = R::get->settings->chanceForCubeToHaveStarSwipe;
    cubeCont = transform()->Find("Cubes");
    listCubes.clear();
    for (const Transform* child : cubeCont->children()) {
        // Each child of "Cubes" must carry a Cube whose x and y lie within the grid, as both are
        // used unchecked.
        Cube* cube = listCubes.emplace_back(child->gameObject()->GetComponent<Cube>());
        cube->level = this;
        grid[cube->x][cube->y]->currentCube = cube;
        cube->SetSkin(R::get->currentSkin);
        if (Random::value() < starChance) cube->SetStar();
        cube->InitIce();
        cube->InitCountdown();
        PaintCube(*cube);
    }
}

void LevelSwipe::ContinueEdgesIntoCorners() {
    // Each corner of the rim takes the look of the two sides that meet there.
    const auto continueEdges = [this](Coord at, Coord first, Coord second) {
        TileGrid& corner = *grid[at.x][at.y];
        corner.mat1 = grid[first.x][first.y]->mat1;
        corner.mat2 = grid[second.x][second.y]->mat1;
        corner.UpdateMats();
    };
    const int w = gridWidth, h = gridHeight;
    // The first neighbour gives mat1 and the second mat2, and their order swaps from one corner to
    // the next. On a board 6 wide, corner (5, 0) takes mat1 from (4, 0) and mat2 from (5, 1).
    continueEdges({0, 0}, {0, 1}, {1, 0});
    continueEdges({w - 1, 0}, {w - 2, 0}, {w - 1, 1});
    continueEdges({0, h - 1}, {1, h - 1}, {0, h - 2});
    continueEdges({w - 1, h - 1}, {w - 1, h - 2}, {w - 2, h - 1});
}

void LevelSwipe::Move(Direction direction) {
    if (BeginMove(direction, false)) StartSequence(AnimMoveSwipe(direction));
}

Sequence LevelSwipe::AnimMoveSwipe(Direction direction) {
    co_await SlideCubes(direction, true);

    R& root = *R::get;
    Controller& controls = *root.controls;
    ResetGrid();
    RemoveCubesOnGoals(grid, listCubes);
    // Judged once and kept, before OnEndMove can start a queued swipe.
    const bool won = IsWon();
    onMove = false;
    // A swipe queued in another direction starts here, and so counts when the budget is judged below.
    controls.OnEndMove();
    won ? root.Win() : OfferMoves();

    // With a budget of 24, a count of 23 still brings a refill, while 24 without a win brings
    // none.
    if (won || root.levelManager->moveCount < nbMoves1Star) {
        if (controls.smoothing == MovementSmoothing::None) controls.ResetMove(false);
        if (!won) {
            const int planned = SpawnCubesRandomOnGrid(direction, newCubesSpawnDuration);
            // Input stays off while the new cubes drop and comes back even when none were planned,
            // in which case there is no wait.
            controls.Stop();
            if (planned >= 1) co_await Wait(newCubesSpawnDuration);
            controls.StartGame();
        }
    }
    combo = 0;
}

void LevelSwipe::OfferMoves() {
    R& root = *R::get;
    const LevelManager& manager = *root.levelManager;
    if (manager.nbMaxMoves - manager.moveCount == kMovesLeftForOffer) {
        root.ui->ShowMoreMovesInGameButton();
    } else if (manager.moveCount >= manager.nbMaxMoves && !std::exchange(askedForMoves_, true)) {
        // The test itself sets the flag, and does so only with the budget spent, since && stops
        // earlier otherwise. At 24 of 24 moves the popup is asked for; another check before moves
        // are given back does not ask again.
        root.AskMoreMoves();
    }
    // Moves given back make room for the next time the budget runs out.
    if (manager.moveCount < manager.nbMaxMoves) askedForMoves_ = false;
}

bool LevelSwipe::IsWon() const {
    // Goals are read from the board that the manager holds, and from this one if that is not a
    // swipe board; the counts are this board's own.
    const auto* live = dynamic_cast<const LevelSwipe*>(R::get->levelManager->level.get());
    return swipe::IsMissionWon(cubesToSwipeGoal, totalCubesSwiped, (live ? live : this)->goalsDico,
                               cubesSwipedDico);
}

void LevelSwipe::UpdateGoals(CubeType cubeType) {
    ++totalCubesSwiped;
    // A mission with a total goal counts cubes of every colour together; the counts by colour
    // serve the other kind.
    if (cubesToSwipeGoal != 0) {
        if (ui) ui->UpdateGoals(cubeType, totalCubesSwiped, cubesToSwipeGoal);
        return;
    }
    if (GoalOf(cubeType) <= 0) return;
    ++cubesSwipedDico[cubeType];
    if (ui) ui->UpdateGoals(cubeType, 0, 0);
}

void LevelSwipe::OnWin() {
    for (int i = 0; Cube * cube : listCubes) {
        // Each cube waits 0.01 seconds longer than the one before, so the last of 30 goes off
        // after 0.29 seconds.
        Tweens::DelayedCall(cube, kExplosionStepSeconds * static_cast<float>(i++),
                            [cube] { cube->Explode(); });
    }
    for (Cube* cube : nextCubes) {
        if (!cube) continue;
        Transform* body = cube->transform();
        const Vec3 forward = body->rotation() * Vec3(0, 0, 1);
        // The row moves 6 units against its own forward axis, so the direction follows each cube's
        // rotation.
        TweenPosition(body, body->position() - forward * kPreviewPushDistance, kPreviewPushSeconds);
    }
}

}  // namespace game
