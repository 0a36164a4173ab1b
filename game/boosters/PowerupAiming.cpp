#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/Controller.h"
#include "game/board/LevelManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/boosters/PowerupPanel.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {
namespace {

/// A release this soon after choosing the booster is still the press that chose it.
constexpr float kReleaseArmSeconds = 0.15f;
/// The reticle is drawn this much wider than the blast.
constexpr float kReticleScale = 1.5f;
constexpr float kReticlePulse = 1.1f;
constexpr float kReticlePulseSeconds = 0.65f;
/// Above the ground that the ray hits, over the cubes.
constexpr float kReticleHeight = 1.25f;
/// How far the aim reaches from a camera framing a board eight cells wide; it reaches farther as the
/// camera stands back for a larger board.
constexpr float kAimReach = 50;
constexpr char kBombReticleColor[] = "3e3e3e";

/// Whether a booster may be taken up now: the board is still, the level goes on, and the player has the
/// board, or is aiming another booster.
bool IsBoardAvailable(bool aiming) {
    const R& root = *R::get;
    const Level* board = root.levelManager ? root.levelManager->level.get() : nullptr;
    return board && !board->onMove && !root.won && !root.lost && (aiming || root.controls->isOn);
}

}  // namespace

void PowerupManager::ClickOnPower(int powerID) {
    if (powerID < 0 || powerID >= std::ssize(listPowerups) || !IsBoardAvailable(onTargeting)) return;
    const PowerupType type = listPowerups[powerID].type;
    if (type == PowerupType::Empty) return;
    // Taking up another booster puts the one being aimed back.
    if (onTargeting) CancelCurrentPowerup();

    if (type == PowerupType::Bomb) ClickBomb(powerID);
    if (type == PowerupType::MovesUp) ClickMovesUp(powerID);
    if (type == PowerupType::Color && !IsPermanent()) ClickColor(powerID);
    if (type == PowerupType::Color && IsPermanent()) {
        currentPowerupID = powerID;
        if (PowerupPanel* panel = BuiltPanel()) panel->ShowSelectColorPanel();
    }

    okButtonUp = false;
    timerButtonUpCO.Stop();
    timerButtonUpCO = StartSequence(ArmRelease());
    if (PowerupPanel* panel = BuiltPanel()) panel->ShowSelectedPanel();
}

Sequence PowerupManager::ArmRelease() {
    co_await Wait(kReleaseArmSeconds);
    okButtonUp = true;
}

bool PowerupManager::TakeSlot(int slot, PowerupType type) {
    currentPowerupID = slot;
    return slot >= 0 && slot < std::ssize(listPowerups) && listPowerups[slot].type == type;
}

void PowerupManager::ClickBomb(int powerID) {
    if (TakeSlot(powerID, PowerupType::Bomb)) StartAiming(radiusBomb, U::HexToColor(kBombReticleColor));
}

void PowerupManager::ClickColor(int powerID) {
    if (TakeSlot(powerID, PowerupType::Color))
        StartAiming(radiusColor, U::HexToColor(listPowerups[powerID].paramString));
}

void PowerupManager::StartAiming(int radius, Color color) {
    R::get->controls->Stop();
    Tweens::Kill(kReticleTweenId);
    onTargeting = true;
    if (!reticle) return;
    Transform* ring = reticle->transform();
    ring->localScale = Vec3(static_cast<float>(radius) * kReticleScale);
    reticle->color = color.WithAlpha(reticle->color.a);
    if (reticleCenter) reticleCenter->color = color.WithAlpha(reticleCenter->color.a);
    TweenScale(ring, ring->localScale.x * kReticlePulse, kReticlePulseSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetId(kReticleTweenId);
}

void PowerupManager::ClickMovesUp(int powerID) {
    HapticManager::Play(HapticForce::Light);
    if (!TakeSlot(powerID, PowerupType::MovesUp)) return;
    UseCurrentPowerup();
    R::get->AddMoreMoves(kMovesUpMoves);
}

void PowerupManager::ChooseColor(const std::string& color, int cubeType) {
    const int slot = currentPowerupID;
    if (slot < 0 || slot >= std::ssize(listPowerups) || !IsBoardAvailable(onTargeting)) return;
    listPowerups[slot].paramString = color;
    listPowerups[slot].paramNumber = cubeType;
    if (PowerupPanel* panel = BuiltPanel()) panel->HideSelectColorPanel();
    ClickColor(slot);
}

void PowerupManager::CancelCurrentPowerup() {
    const bool wasAiming = onTargeting;
    onTargeting = targetOk = false;
    HideReticle();
    if (PowerupPanel* panel = BuiltPanel()) panel->HideSelectColorPanel();
    // The colour chooser leaves the board to the player; only aiming took it away.
    if (wasAiming) R::get->controls->Restart();
}

void PowerupManager::HideReticle() {
    SetActive(reticle, false);
}

void PowerupManager::Update() {
    if (!onTargeting) return;
    if (Input::pointerIsDown()) return AimAtPointer();
    if (Input::pointerWentUp() && okButtonUp) Fire();
}

float PowerupManager::AimReach() const {
    const R& root = *R::get;
    const float framedFor8 = glm::length(root.cameraPositionFor8);
    if (!root.mainCamera || framedFor8 <= 0) return kAimReach;
    return kAimReach * std::max(glm::length(root.mainCamera->transform()->position()) / framedFor8, 1.0f);
}

void PowerupManager::AimAtPointer() {
    const Camera* camera = R::get->mainCamera;
    const std::optional<RaycastHit> hit =
        camera ? Physics::Raycast(camera->ScreenPointToRay(Input::pointerPosition()), AimReach(),
                                  LayerMask(TileGrid::kGroundLayer))
               : std::nullopt;
    targetOk = hit.has_value();
    if (!hit) return HideReticle();
    hitPosition = hit->point + Vec3(0, kReticleHeight, 0);
    if (!reticle) return;
    SetActive(reticle, true);
    reticle->transform()->SetPosition(hitPosition);
}

void PowerupManager::Fire() {
    HideReticle();
    // Released off the board: the next press aims again, and the cancel button stays.
    if (!targetOk) return;
    if (PowerupPanel* panel = BuiltPanel()) panel->HideSelectedPanel();
    const bool inRange = currentPowerupID >= 0 && currentPowerupID < std::ssize(listPowerups);
    const Powerup used = inRange ? listPowerups[currentPowerupID] : Powerup{};
    okButtonUp = onTargeting = targetOk = false;
    if (used.type == PowerupType::Color) StartSequence(ColorDrop(used));
    if (used.type == PowerupType::Bomb) StartSequence(BombThrow());
    // Nothing left in the slot to fire: the board goes back to the player.
    if (used.type != PowerupType::Color && used.type != PowerupType::Bomb) R::get->controls->Restart();
}

}  // namespace game
