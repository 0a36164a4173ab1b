#include "game/modes/CubeShooterHeightHandler.h"

#include "engine/tween/Tweens.h"
#include "game/modes/CubeShooterManager.h"

namespace game {
namespace {
constexpr float kShownPerUnit = 10;
constexpr float kCountSeconds = 2;
}  // namespace

void CubeShooterHeightHandler::Start() {
    CubeShooterManager* manager = CubeShooterManager::Instance();
    if (!manager) return;
    ShowHeight(manager->GetCurrentHeight());
    manager->OnPatternChanged.Add(this, [this] { OnPatternChanged(); });
}

void CubeShooterHeightHandler::ShowHeight(float height) {
    _currentHeight = height;
    Text->text = std::to_string(static_cast<int>(height * kShownPerUnit)) + "m";
}

void CubeShooterHeightHandler::OnPatternChanged() {
    const float from = _currentHeight * kShownPerUnit;
    const float to = CubeShooterManager::Instance()->GetCurrentHeight() * kShownPerUnit;
    Tweens::Progress(this, kCountSeconds,
                     [this, from, to](float t) { ShowHeight((from + (to - from) * t) / kShownPerUnit); });
}

}  // namespace game
