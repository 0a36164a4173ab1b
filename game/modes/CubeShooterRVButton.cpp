/*
 * Offers a refill of cubes for a rewarded video. Update checks the cube count and the video's
 * availability and shows or hides Root to match. A click starts the video, whose result reaches
 * OnRVDone, where a success credits the cubes.
 */
#include "game/modes/CubeShooterRVButton.h"

#include "engine/core/Saturating.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/meta/SkinVideo.h"
#include "game/root/R.h"
#include "game/root/SoundManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

constexpr char kPlacement[] = "RefillCubeShooter";
constexpr int kIcons = 50;
constexpr Vec2 kIconSize{100, 100};
constexpr float kIconCircle = 200;

}  // namespace

void CubeShooterRVButton::Update() {
    if (!Root || !R::get) return;
    const bool offered =
        R::get->cubesCollected() <= kShownAtOrBelow && sdk::Brindlecore::IsRewardedVideoAvailable();
    if (Root->activeSelf() != offered) Root->SetActive(offered);
}

void CubeShooterRVButton::OnClick() {
    ShowSkinVideo(this, kPlacement, [this](bool success) { OnRVDone(success); });
}

void CubeShooterRVButton::OnRVDone(bool success) {
    if (!success) return;
    R& root = *R::get;
    // Credited before the animation, so a missing animator or Root costs only the flying icons.
    // The saturating sum stops at the limit instead of wrapping round.
    root.SetCubesCollected(SaturatingAdd(root.cubesCollected(), kRefill));
    OldGenericRewardAnimator* animator = OldGenericRewardAnimator::Instance();
    if (!animator || !Root) return;
    animator->AnimateCurrency(
        kRefill, kIcons, Root->transform()->AsRect(), Destination, kIconSize, false, true,
        [] {
            if (SoundManager::get) SoundManager::get->PlayUnlockedStarSound();
        },
        nullptr, 0, nullptr, kIconCircle, Sprite);
}

}  // namespace game
