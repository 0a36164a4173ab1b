#include "engine/tween/TransformTweens.h"
#include "game/board/LevelManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/boosters/PowerupPanel.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr float kGiftInSeconds = 0.35f;
constexpr float kGiftShownSeconds = 0.85f;
constexpr float kGiftOutSeconds = 0.45f;
/// The icons flicker with a pause that grows from the first to the last, over the roll's length.
constexpr float kFirstPause = 0.06f;
constexpr float kLastPause = 0.3f;
constexpr float kSlowingSeconds = 1.5f;
constexpr int kMostIcons = 25;
constexpr int kRedraws = 10;

/// The colours of the cubes on the live board, in their order.
std::vector<std::string> BoardColorHexes() {
    const LevelManager& manager = *R::get->levelManager;
    std::vector<std::string> hexes;
    for (const Cube* cube : manager.level->listCubes) {
        const int color = static_cast<int>(cube->type);
        if (!cube->dead && color < kBoardColorCount)
            hexes.push_back(U::ColorToHex(manager.GetZoneColor(color)));
    }
    return hexes;
}

}  // namespace

void PowerupButton::Roll(bool showHand) {
    HideVideo();
    // The slot holds its new booster already, but cannot be used before it is shown.
    onAnim = true;
    StartSequence(AnimRoll(showHand));
}

Sequence PowerupButton::AnimRoll(bool showHand) {
    SetActive(bonusCube, true);
    bonusCube->localScale = bonusBaseScale * 0.3f;
    TweenScale(bonusCube, bonusBaseScale, kGiftInSeconds).SetEase(Ease::OutBack);
    SetActive(bonusCubeFX, true);
    co_await Wait(kGiftShownSeconds);

    TweenScale(bonusCube, bonusBaseScale * 0.1f, kGiftOutSeconds).SetEase(Ease::InBack);
    co_await Wait(kGiftOutSeconds);

    SetActive(bonusCube, false);
    SetActive(bonusCubeFX, false);
    const std::vector<std::string> candidates = RollCandidates(BoardColorHexes());
    SetActive(icon, true);
    rollTimer_ = kFirstPause;
    Tweens::Field(this, rollTimer_, kLastPause, kSlowingSeconds).SetEase(Ease::InCubic);
    std::optional<int> last;
    for (int shown = 0; rollTimer_ < kLastPause && shown < kMostIcons; ++shown) {
        last = DrawRollIcon(static_cast<int>(candidates.size()), last, kRedraws);
        // A colour of the board without an icon of its own shows the default one, as the booster does.
        const std::string& key = candidates[*last];
        ShowIcon(IconOf(key) ? key : std::string(kFallbackColorIcon));
        co_await Wait(rollTimer_);
    }

    if (showHand) ShowHand();
    HapticManager::Play(HapticForce::Light);
    TweenPunchScale(transform(), Vec3(0.2f), 0.9f, 1, 1);
    SetUnlocked();
    onAnim = false;
    if (PowerupPanel* panel = R::get->ui->powerupPanel) panel->SetVideoButtonOnFirstEmpty();
}

}  // namespace game
