#include "game/modes/CubeShooterButton.h"

#include "engine/core/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/AnalyticsHelper.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SceneNames.h"
#include "game/rules/ShooterPace.h"

namespace game {
namespace {

constexpr float kWaitSeconds = 1;
constexpr float kCountDelay = 0.5f;
constexpr float kCountSeconds = 2;
constexpr Vec2 kIconSize{150, 150};
constexpr float kIconCircle = 250;
constexpr Vec3 kBump{0.2f};
constexpr float kBumpSeconds = 0.5f;
constexpr int kBumpVibrato = 10;

float Gauge(int cubes) {
    return std::clamp(static_cast<float>(cubes) / CubeShooterManager::CubeForEnding, 0.0f, 1.0f);
}

}  // namespace

void CubeShooterButton::Start() {
    if (!CubeShooterManager::IsUnlocked(0) || !RemoteConfigLoader::CubeShooterConfig.IsEnabled)
        return gameObject()->SetActive(false);
    const int cubes = R::get->cubesCollected();
    const int shown = CubeShooterSave::LastCubeShown();
    if (std::exchange(_firstSession, false) || shown >= cubes) {
        Show(cubes);
        CubeShooterSave::SetLastCubeShown(cubes);
    } else {
        Show(shown);
        StartSequence(CountUp(shown, cubes));
    }
}

void CubeShooterButton::Show(int cubes) {
    if (ToFill) ToFill->fillAmount = Gauge(cubes);
    if (QtyText) QtyText->text = std::to_string(cubes);
}

Sequence CubeShooterButton::CountUp(int shown, int cubes) {
    co_await Wait(kWaitSeconds);
    if (OldGenericRewardAnimator* animator = OldGenericRewardAnimator::Instance()) {
        const int icons = CountUpIcons(shown, cubes);
        animator->AnimateCurrency(
            icons, icons, nullptr, transform()->AsRect(), kIconSize, false, true, nullptr,
            [button = Ref(this)] {
                if (button) button->DoBump();
            },
            0, nullptr, kIconCircle, Icon);
    }
    if (ToFill) TweenFill(ToFill, Gauge(cubes), kCountSeconds).SetDelay(kCountDelay);
    if (QtyText) {
        Tweens::Progress(QtyText, kCountSeconds, [text = QtyText, shown, cubes](float t) {
            text->text = std::to_string(static_cast<int>(shown + (cubes - shown) * t));
        }).SetDelay(kCountDelay);
    }
    CubeShooterSave::SetLastCubeShown(cubes);
}

void CubeShooterButton::DoBump() {
    if (R::get && R::get->cubesCollected() >= CubeShooterManager::CubeForEnding)
        TweenPunchScale(transform(), kBump, kBumpSeconds, kBumpVibrato, 1);
}

void CubeShooterButton::OnClicked() {
    AnalyticsHelper::TrackCustomEvent("CubeShooterClicked");
    SceneManager::LoadScene(scenes::kCubeShooter);
}

}  // namespace game
