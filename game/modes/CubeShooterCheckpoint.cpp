#include "game/modes/CubeShooterCheckpoint.h"

#include "engine/render/Animator.h"
#include "game/modes/CubeShooterManager.h"
#include "game/rules/ShooterPace.h"

namespace game {
namespace {
constexpr int kShownPerUnit = 10;
/// The marker stands on the floor of the storey at its height, half a block below the blocks' middles.
constexpr float kBelowRows = 0.5f;
constexpr char kReachClip[] = "Reach";
}  // namespace

int CubeShooterCheckpoint::GetVisibleCheckpoint(float height) {
    return CheckpointFor(height);
}

void CubeShooterCheckpoint::Start() {
    if (CubeShooterManager* manager = CubeShooterManager::Instance())
        manager->OnPatternChanged.Add(this, [this] { Refresh(); });
    Text->text = std::to_string(Place() * kShownPerUnit);
}

int CubeShooterCheckpoint::Place() {
    const int checkpoint = GetVisibleCheckpoint(CubeShooterManager::Instance()->GetCurrentHeight());
    const Vec3 at = transform()->localPosition();
    transform()->SetLocalPosition({at.x, static_cast<float>(checkpoint) - kBelowRows, at.z});
    return checkpoint;
}

void CubeShooterCheckpoint::Refresh() {
    const int checkpoint = Place();
    Text->text = std::to_string(checkpoint * kShownPerUnit) + " miles";
    if (CubeShooterManager::Instance()->GetCurrentHeight() != static_cast<float>(checkpoint)) return;
    if (FX) FX->Play();
    if (auto* flag = gameObject()->GetComponent<Animator>()) flag->SetTrigger(kReachClip);
}

}  // namespace game
