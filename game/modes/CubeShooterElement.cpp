#include "game/modes/CubeShooterElement.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/SkinColor.h"
#include "game/modes/CubeShooterManager.h"
#include "game/root/R.h"

namespace game {
namespace {
constexpr float kThrowSeconds = 1;
}

void CubeShooterElement::Awake() {
    if (CubeShooterManager* manager = CubeShooterManager::Instance())
        manager->OnSkinChangedEvent.Add(this, [this] { SetSkin(); });
}

void CubeShooterElement::SetSkin() {
    const std::vector<CubeSkin>& skins = R::get->settings->skins;
    if (Skin) Destroy(Skin->gameObject());
    const int skin = std::clamp(R::get->currentSkin, 0, static_cast<int>(skins.size()) - 1);
    Skin = Instantiate(skins[skin].AsPrefab(), transform())->GetComponent<MeshRenderer>();
    const std::vector<MaterialPtr>& colors = CubeShooterManager::Instance()->DefaultColors;
    if (!colors.empty())
        PaintSkin(*Skin, colors[std::clamp(ColorID, 0, static_cast<int>(colors.size()) - 1)]);
}

void CubeShooterElement::SetColor() {
    const CubeShooterManager& manager = *CubeShooterManager::Instance();
    if (manager.PossibleColorIndexes.empty() || manager.DefaultColors.empty() || !Skin) return;
    ColorID = manager.PossibleColorIndexes[Random::Index(manager.PossibleColorIndexes.size())];
    PaintSkin(
        *Skin,
        manager.DefaultColors[std::clamp(ColorID, 0, static_cast<int>(manager.DefaultColors.size()) - 1)]);
}

void CubeShooterElement::Shoot(Vec3 target) {
    TweenPosition(transform(), target, kThrowSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        if (CubeShooterManager* manager = CubeShooterManager::Instance()) manager->CubeMovementDone(this);
    });
}

void CubeShooterElement::FlyToTarget(float seconds) {
    if (!Target) {
        if (CubeShooterManager* manager = CubeShooterManager::Instance()) manager->CubeLanded(this);
        return;
    }
    TweenPath(transform(), {Target->transform()->position()}, seconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] {
            if (CubeShooterManager* manager = CubeShooterManager::Instance()) manager->CubeLanded(this);
        });
}

}  // namespace game
