#include "game/modes/CubeShooterEnding.h"

#include "game/modes/CubeShooterManager.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {
namespace {
/// Screens show a unit of the tower as ten metres.
constexpr int kShownPerUnit = 10;
}  // namespace

void CubeShooterEnding::Start() {
    SetActive(Root, false);
    if (CubeShooterManager* manager = CubeShooterManager::Instance())
        manager->OnSpendingDone.Add(this, [this] { Show(); });
}

void CubeShooterEnding::Show() {
    const CubeShooterManager& manager = *CubeShooterManager::Instance();
    const int shown = static_cast<int>(manager.GetCurrentHeight()) * kShownPerUnit;
    Text->text = std::to_string(shown) + "m!";
    const Curve& curve = manager.IsFillingVersion ? PercentCurveFilling : PercentCurve;
    PercentText->text = std::to_string(static_cast<int>(curve.Evaluate(static_cast<float>(shown)))) + "%";
    SetActive(Root, true);
}

void CubeShooterEnding::Update() {
    if (Root && Root->activeSelf() && R::get && R::get->cubesCollected() > 0) Root->SetActive(false);
}

}  // namespace game
