/*
 * Carries out what happens to a cube when its slide ends or something destroys it. `OnEndMove`
 * collects it on a goal, tries the ice against a wall, or leaves it at rest. `Collect` and
 * `Explode` both empty the cell and then go through `Pop`, which hides the cube and marks it dead
 * but keeps its object. The rest changes its ice, countdown and bonus look during play.
 */
#include "game/board/Cube.h"

#include "engine/core/Saturating.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/LevelManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/modes/LevelSwipe.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr int kStarsPerStarCube = 10;
constexpr int kCountdownWarning = 3;
constexpr Color kWarningColor{1, 0, 0, 1};
constexpr float kBoosterFlightSeconds = 0.6f;
/// By `Direction`. The 190 is the design's, not a slip for 180.
constexpr float kPopYaw[] = {90, 190, -90, 0};

}  // namespace

void Cube::Awake() {
    audioSource = gameObject()->GetComponent<AudioSource>();
    transform()->localRotation = kNoRotation;
}

// Null when the cube has no level, which `ArrivalFault` and `Explode` both allow for.
TileGrid* Cube::tile() const {
    return level ? CellAt(level->grid, coord()).get() : nullptr;
}

// Once this returns null, `OnEndMove` and `Collect` may use the cell, the skin and the effects
// without further tests.
const char* Cube::ArrivalFault() const {
    if (!tile()) return "the cube is not on a cell of its board";
    if (!meshRenderer) return "the cube has no skin";
    if (!fx || !ice || !bonusCube) return "the cube has lost one of its effects";
    return nullptr;
}

// A cube in ice is not collected even on a goal; it goes on to the wall test.
void Cube::OnEndMove(Direction direction) {
    if (const char* fault = ArrivalFault()) {
        Log::Error("Encountered an error while ending this cube's move. Exploding it now. Details : ", fault);
        Explode(false);
    } else if (tile()->type == TileType::Goal && !isIce) {
        Collect(direction);
    } else if (CracksAgainstWall(level->grid, *this, direction)) {
        // Only the swipe board ends the slides of cubes that stood still, and there they crack too.
        level->BreakIceFrom(coord(), direction);
    }
}

void Cube::Collect(Direction direction) {
    R& root = *R::get;
    const int color = static_cast<int>(type);
    HapticManager::Play(HapticForce::Medium);
    if (auto* swipeBoard = dynamic_cast<LevelSwipe*>(level.get())) swipeBoard->UpdateGoals(type);
    // Empties the cell, so that the board no longer finds the collected cube there.
    tile()->currentCube = {};
    if (hasStar) root.ui->AddStarsToBankInGame(kStarsPerStarCube, direction, transform()->position());
    level->AddCombo(color);
    root.ui->UpdateCombo(color);
    Pop({0, kPopYaw[static_cast<int>(direction)], 0});

    if (isBonus && RemoteConfigLoader::PermanentBoosters.IsEnabled) {
        PermanentBoostersAnimBonusCube();
    } else if (isBonus) {
        root.powerupManager->AddNewPower(0);
        bonusCube->Stop();
    }
    // Comes last, when the cell is empty and the cube is dead. The sum stops at the largest value
    // instead of overflowing.
    root.SetCubesCollected(SaturatingAdd(root.cubesCollected(), 1));
}

// A second call does nothing, so a star is not paid out twice. The null tests matter because
// `OnEndMove` also sends cubes here that lack a cell or an effect. Only a bomb pays out the star.
void Cube::Explode(bool fromBomb, Vec3 bombPosition) {
    if (dead) return;
    if (TileGrid* cell = tile()) cell->currentCube = {};
    const Vec3 position = transform()->position();
    if (fromBomb && hasStar) R::get->ui->AddStarsToBankInGame(kStarsPerStarCube, Direction::Up, position);
    HapticManager::Play(HapticForce::Medium);
    if (isBonus && bonusCube) bonusCube->Stop();

    const Vec3 away = position - bombPosition;
    // The effect points away from the bomb: a cube at +x from it gets a yaw of 90 degrees, one at
    // +z gets 0.
    Pop(fromBomb ? Vec3(0, glm::degrees(std::atan2(away.x, away.z)), 0) : Vec3(0, 0, 90));
    if (isIce) SetActive(removeIceFx, true);
}

// Zero scale makes the cube invisible while its object stays for `ReInit` to revive. The particles
// take the skin's material, so they match the cube that burst.
void Cube::Pop(Vec3 effectAngles) {
    transform()->localScale = Vec3(0);
    dead = true;
    PlaySound(popSound);
    if (!fx) return;
    if (meshRenderer) fx->material = meshRenderer->material();
    fx->transform()->SetRotation(Euler(effectAngles));
    SetActive(fx, true);
    fx->Play();
}

void Cube::PlaySound(const AudioClipPtr& clip) {
    if (R::get->hasSfx && audioSource) audioSource->PlayOneShot(clip);
}

Sequence Cube::RemoveIce(float delay) {
    isIce = false;
    if (delay > 0) co_await Wait(delay);
    // `InitIce` had shrunk the skin to `scaleIce`; it grows back to full size with a slight
    // overshoot.
    TweenScale(meshRenderer->transform(), 1, 0.2f).SetEase(Ease::OutBack);
    HapticManager::Play(HapticForce::Heavy);
    SetActive(ice, false);
    SetActive(removeIceFx, true);
}

void Cube::SetCountdown(int value) {
    countdown = value;
    countdownVisual->text = std::to_string(value);
    Transform* number = countdownVisual->transform();
    // The new pulse multiplies the current scale, so an old one must be ended first: two on top of
    // each other would reach 1.35 * 1.35, about 1.82.
    Tweens::KillOn(number, true);
    TweenScale(number, number->localScale * 1.35f, 0.2f).SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo);
    if (value <= kCountdownWarning) countdownVisual->color = kWarningColor;
    // On the last move the out-of-moves popup takes over, and its video clears the countdown too.
    if (value <= 0 && R::get->levelManager->MovesLeft() > 0) R::get->ui->ShowSaveMePopup();
}

void Cube::RemoveCountdown() {
    isCountdown = false;
    SetActive(countdownVisual, false);
}

void Cube::PermanentBoostersAnimBonusCube() {
    // The power is added first because the flying picture needs the slot it went to.
    const int slot = R::get->powerupManager->AddNewPower(kBoosterFlightSeconds);
    R::get->ui->ShowBoosterRandomInGame(transform()->position(), slot, bonusCubePermanentBoosterPrefab);
    KillBonusCube();
}

// Does not mark the cube dead; when `Collect` leads here, `Pop` has already done so.
void Cube::KillBonusCube() {
    bonusCube->Stop();
    transform()->localScale = Vec3(0);
}

}  // namespace game
