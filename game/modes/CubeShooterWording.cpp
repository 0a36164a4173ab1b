/*
 * Waits for the manager's pattern change and, if the storey pays, pops up a random translated word
 * and schedules its hiding.
 */
#include "game/modes/CubeShooterWording.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/Localization.h"
#include "game/rules/ShooterPace.h"

namespace game {
namespace {
constexpr float kShownSeconds = 1;
constexpr float kPopSeconds = 0.3f;
}  // namespace

void CubeShooterWording::Start() {
    if (CubeShooterManager* manager = CubeShooterManager::Instance())
        manager->OnPatternChanged.Add(this, [this] { OnPatternChanged(); });
    Text->gameObject()->SetActive(false);
}

void CubeShooterWording::OnPatternChanged() {
    const CubeShooterManager& manager = *CubeShooterManager::Instance();
    if (Locales.empty() || !StoreyPays(manager.IsFillingVersion, CubeShooterSave::PatternsCompleted()))
        return;
    Text->text = Localization::GetTranslation(Locales[Random::Index(Locales.size())]);
    Text->gameObject()->SetActive(true);
    Transform* word = Text->transform();
    word->localScale = Vec3(0.6f);
    TweenScale(word, 1, kPopSeconds).SetEase(Ease::OutBack);
    // The earlier hiding is cancelled so that each word gets its full second: with storeys at 0
    // and 0.6 seconds, the text goes at 1.6 and not at 1.0.
    hiding_.Kill();
    hiding_ = Tweens::DelayedCall(word, kShownSeconds, [word] { word->gameObject()->SetActive(false); });
}

}  // namespace game
