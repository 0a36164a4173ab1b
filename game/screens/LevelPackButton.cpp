/*
 * Shows a level pack as locked, unlocked or complete, and handles taps on it. Init counts the
 * played levels from the stored stars and picks the look. A tap opens an unlocked pack, or offers
 * a locked one for purchase and passes this button along. OnUnlocked then records the unlock and
 * plays the change from the locked look to the unlocked one.
 */
#include "game/screens/LevelPackButton.h"

#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/LevelPacksManager.h"
#include "game/root/HapticManager.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/U.h"
#include "game/rules/PackRules.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/MainMenu.h"

namespace game {
namespace {

constexpr float kHandScale = 1.3f;
constexpr float kHandSeconds = 0.4f;
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowScale = 1.33f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShakeDelay = 0.5f;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeDegrees = 30;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr float kShrinkDelay = 0.8f;
constexpr float kShrinkSeconds = 0.2f;

// Gives one entry per level in pack order, with kNeverWonStars standing in where nothing is
// stored.
std::vector<int> StoredStars(const LevelPackData& pack) {
    std::vector<int> stars;
    for (int i = 0; i < std::ssize(pack.listSuperLevels); ++i)
        stars.push_back(Prefs::GetInt(keys::StarsForLevel(pack.ID, i), kNeverWonStars));
    return stars;
}

}  // namespace

void LevelPackButton::Init(const LevelPackData& data) {
    packData = data;
    isUnlocked = LevelPacksManager::IsUnlocked(data.ID);
    if (icon && !data.button.empty()) icon->sprite = {data.button};
    // Init can run again on the same button, so a hand left from an earlier run is cleared before
    // the look is chosen.
    HideTutoHand();
    const int count = static_cast<int>(data.listSuperLevels.size());
    const int played = PlayedLevels(StoredStars(data));
    switch (LookOfPack(isUnlocked, played, count)) {
        case PackLook::Locked:
            if (titleLocked) titleLocked->text = data.ID;
            price = data.price;
            if (progressionPrice) progressionPrice->text = std::to_string(price);
            ShowOnly(locked);
            // The hand appears once across all packs: the first locked pack that the player can
            // afford shows it and sets the flag, and later buttons find the flag set.
            if (Prefs::GetInt(kTutoPackLevel) == 0 && R::get->currency >= price) {
                ShowTutoHand();
                Prefs::SetInt(kTutoPackLevel, 1);
            }
            break;
        case PackLook::Unlocked:
            if (titleUnlocked) titleUnlocked->text = data.ID;
            if (progressionUnlocked) progressionUnlocked->text = PackProgressText(played, count);
            if (progressionFill) progressionFill->fillAmount = PackProgressFill(played, count);
            ShowOnly(unlocked);
            break;
        case PackLook::Complete:
            if (titleComplete) titleComplete->text = data.ID;
            if (progressionComplete) progressionComplete->text = PackProgressText(played, count);
            ShowOnly(complete);
            break;
    }
}

// Expects one of the three members, and switches the other two off in the same pass.
void LevelPackButton::ShowOnly(const Ref<RectTransform>& look) {
    for (const Ref<RectTransform>* each : {&locked, &unlocked, &complete})
        SetActive(each->get(), *each == look);
}

void LevelPackButton::ShowTutoHand() {
    if (!TutoHand) return;
    TutoHand->gameObject()->SetActive(true);
    // The loop has no end of its own; HideTutoHand stops it.
    TweenScale(TutoHand.get(), kHandScale, kHandSeconds).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Yoyo);
}

void LevelPackButton::HideTutoHand() {
    if (!TutoHand) return;
    // The endless tween is killed before the scale is reset, as it would otherwise go on changing
    // the scale.
    Tweens::KillOn(TutoHand.get());
    TutoHand->localScale = Vec3(1);
    TutoHand->gameObject()->SetActive(false);
}

void LevelPackButton::OnClick() {
    LevelPackButtonsMenu* menu = R::get->mainMenu ? R::get->mainMenu->levelPacksMenu.get() : nullptr;
    if (!menu) return;
    if (isUnlocked) {
        // The level buttons read their stars by this ID, so it is set before the page is shown.
        ReloadSceneSettings::currentPackID = packData.ID;
        return menu->ShowPack(packData);
    }
    if (TutoHand && TutoHand->gameObject()->activeSelf()) HideTutoHand();
    menu->ShowPurchasePopup(packData, this);
}

// Updates the button in place, without running Init again. The saved flag and isUnlocked change at
// once, so a tap during the animation already opens the pack, while the locked look stays until
// the growing ends.
void LevelPackButton::OnUnlocked() {
    // The two writes are grouped. The second retires the hand for good, even if the player bought
    // a pack without ever seeing it.
    Prefs::Together([&] {
        Prefs::SetInt(keys::PackUnlocked(packData.ID), 1);
        if (Prefs::GetInt(kTutoPackLevel) == 0) Prefs::SetInt(kTutoPackLevel, 1);
    });
    HideTutoHand();
    isUnlocked = true;
    const int count = static_cast<int>(packData.listSuperLevels.size());
    if (titleUnlocked) titleUnlocked->text = packData.ID;
    // Progress is written as zero played levels without reading the stored stars. These texts
    // belong to the unlocked look and are filled before it appears.
    if (progressionUnlocked) progressionUnlocked->text = PackProgressText(0, count);
    if (progressionFill) progressionFill->fillAmount = 0;

    Transform* button = transform();
    // The three tweens start together and are spaced by their delays: growing from 0.2 to 0.5 s,
    // shaking from 0.5 to 0.75 s, shrinking back from 0.8 to 1 s. A change to one duration means
    // adjusting the delays after it, or two scale tweens will overlap.
    TweenScale(button, kGrowScale, kGrowSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kGrowDelay)
        .OnComplete([self = Ref(this)] {
            if (self) self->ShowFXandSwitchToUnlocked();
        });
    TweenShakeRotation(button, kShakeSeconds, {0, 0, kShakeDegrees}, kShakeVibrato, kShakeRandomness)
        .SetDelay(kShakeDelay);
    TweenScale(button, 1, kShrinkSeconds).SetEase(Ease::OutBack).SetDelay(kShrinkDelay);
    HapticManager::Play(HapticForce::Medium);
}

// Runs at the button's largest size, so the burst and the switch of looks fall together just as
// the shake begins.
void LevelPackButton::ShowFXandSwitchToUnlocked() {
    if (unlockFX) {
        // Switched on afresh, so that a second purchase bursts again.
        unlockFX->SetActive(false);
        unlockFX->SetActive(true);
    }
    ShowOnly(unlocked);
}

}  // namespace game
