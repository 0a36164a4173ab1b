/*
 * Drives one booster slot's button: it shows the manager's slot as locked, in stock or offered for
 * a video, and turns a press into aiming or into that video. The manager owns the boosters; the
 * button looks them up by ID when it needs them and keeps only a displayed amount of its own. Init
 * sets that ID, so it comes before the other calls. A video watched to the end makes the manager
 * grant a booster, and one closed early changes nothing.
 */
#include "game/boosters/PowerupButton.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/boosters/PowerupManager.h"
#include "game/root/Localization.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"

namespace game {
namespace {

constexpr float kHandSeconds = 2;
/// Players more willing than this to watch videos are not offered the randomizer.
constexpr float kRandomizerProfile = 0.6f;
constexpr float kAmountSeconds = 0.5f;

PowerupManager& manager() {
    return *R::get->powerupManager;
}

}  // namespace

// The index is not checked here: ID has to lie within the manager's list. The reference points
// into that list, so it is fetched anew rather than kept.
const Powerup& PowerupButton::slot() const {
    return manager().listPowerups[ID];
}

const Sprite* PowerupButton::IconOf(const std::string& key) const {
    const auto found = dicoIcons.find(key);
    return found == dicoIcons.end() ? nullptr : &found->second;
}

std::string PowerupButton::SlotIconKey() const {
    const Powerup& booster = slot();
    return game::SlotIconKey(booster.type, booster.paramString, manager().IsPermanent(),
                             [this](const std::string& key) { return IconOf(key) != nullptr; });
}

void PowerupButton::ShowIcon(const std::string& key) {
    const Sprite* picture = IconOf(key);
    // A key without a picture hides the icon, so that the former booster's picture does not
    // linger.
    SetActive(icon, picture != nullptr);
    if (picture) icon->sprite = *picture;
}

void PowerupButton::Init(int _ID, int /*amount*/) {
    ID = _ID;
    // The roll grows and shrinks the gift relative to this size, and leaves it shrunken, so the
    // authored scale has to be remembered before the first one.
    bonusBaseScale = bonusCube->localScale;
    SetActive(bonusCube, false);
    SetActive(bonusCubeFX, false);
    SetActive(handImage, false);
    if (manager().IsPermanent()) {
        currentamount = manager().listPowerupsAmount[ID];
        amountText->text = std::to_string(currentamount);
    } else {
        SetActive(amountText, false);
        SetActive(amountIcon, false);
    }
}

void PowerupButton::SetLocked(int levelUnlock) {
    SetActive(m_RvRandomizeBooster, false);
    isLocked = true;
    SetActive(locked, true);
    SetActive(unlocked, false);
    SetActive(buttonVideo, false);
    SetActive(amountIcon, false);
    textLocked->text = Localization::GetTranslation("Generic.Level") + std::to_string(levelUnlock);
}

bool PowerupButton::HasStock() const {
    // Classic mode answers true even for an empty slot, so callers that spend a booster check its
    // type as well.
    return !manager().IsPermanent() || manager().listPowerupsAmount[ID] > 0;
}

void PowerupButton::ActivateRandomizer(bool _HasVideo, PowerupType _powerUpType) {
    // A permanent slot with nothing in stock has nothing to trade: spending it would store a stock below
    // none.
    SetActive(m_RvRandomizeBooster,
              RemoteConfigLoader::AdaptedGame.IsEnabled && _powerUpType != PowerupType::Empty && HasStock() &&
                  PlayerTypeTracker::MonetizationProfile() <= kRandomizerProfile && !_HasVideo);
}

void PowerupButton::SetUnlocked() {
    isLocked = false;
    SetActive(locked, false);
    SetActive(buttonVideo, false);
    SetActive(unlocked, true);
    SetActive(amountIcon, manager().IsPermanent());
    ActivateRandomizer(hasVideo, slot().type);
    ShowIcon(SlotIconKey());
}

void PowerupButton::SetOnVideo() {
    hasVideo = true;
    SetActive(buttonVideo, true);
    SetActive(m_RvRandomizeBooster, false);
    if (!manager().IsPermanent()) return;
    if (const Sprite* picture = IconOf(SlotIconKey()); picture && buttonVideoIcon)
        buttonVideoIcon->sprite = *picture;
}

void PowerupButton::HideVideo() {
    // Judged before the flag falls, so a classic slot leaving its video offer keeps the randomizer
    // hidden for now; SetUnlocked judges it again when the roll ends.
    if (!manager().IsPermanent()) ActivateRandomizer(hasVideo, slot().type);
    hasVideo = false;
    SetActive(buttonVideo, false);
}

void PowerupButton::OnPointerDown() {
    PointerHandler::OnPointerDown();
    OnClick();
}

void PowerupButton::OnClick() {
    // The hint goes at the first press, even one that a lock or a running roll then ignores.
    HideHand();
    if (onAnim || isLocked) return;
    if (hasVideo) return ClickButtonVideo("RV_NewPower");
    // A permanent slot with nothing in stock waits for its video offer.
    if (HasStock()) manager().ClickOnPower(ID);
}

void PowerupButton::Clear() {
    SetActive(icon, false);
}

void PowerupButton::ShowHand() {
    if (!handImage) return;
    Tweens::Kill(kHandTweenId);
    SetActive(handImage, true);
    TweenAnchoredPosition(handImage->rectTransform(), handTarget, kHandSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever)
        .SetId(kHandTweenId);
}

void PowerupButton::HideHand() {
    Tweens::Kill(kHandTweenId);
    SetActive(handImage, false);
}

void PowerupButton::Shake() {
    const float r = Random::Range(0.9f, 1.1f);
    const float side = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    TweenPunchScale(transform(), Vec3(0.15f), 0.9f, 1, 0.85f * r);
    if (unlocked) TweenPunchRotation(unlocked->transform(), {0, 0, 18 * r * side}, 0.85f * r, 10, 0.9f);
}

void PowerupButton::UpdateAmount(int amount) {
    // Finishes a punch still running, so that the new one starts from the badge's resting scale.
    Tweens::Complete(kAmountPunchTweenId);
    TweenPunchScale(amountIcon, Vec3(1.2f), kAmountSeconds, 10, 1).SetId(kAmountPunchTweenId);
    if (amount > currentamount)
        TweenLocalJump(transform(), transform()->localPosition(), 0.5f, kAmountSeconds);

    // The count leaves currentamount alone until it ends, so the start is captured here. Going
    // from 2 to 4, the text reads 3 at t = 0.5, from 2 + 2 * 0.5.
    const int from = currentamount;
    Tweens::Progress(this, kAmountSeconds, [this, from, amount](float t) {
        ChangeDisplayedAmount(static_cast<int>(std::lround(from + (amount - from) * t)));
    }).OnComplete([this, amount] { currentamount = amount; });
    amount > 0 ? HideVideo() : SetOnVideo();
}

void PowerupButton::ChangeDisplayedAmount(int amount) {
    amountText->text = std::to_string(amount);
}

void PowerupButton::ClickButtonVideo(const std::string& _FromRV) {
    if (R::CanShowRewardedVideo()) StartSequence(AnimVideo(_FromRV, false));
}

Sequence PowerupButton::AnimVideo(std::string placement, bool trade) {
    co_await R::get->ShowAndWaitForRewardedVideo(placement);
    if (!R::get->watchedRVTillTheEnd) co_return;
    // The booster traded goes only now, for the one the video gives; one used meanwhile is gone already.
    if (trade && slot().type != PowerupType::Empty && HasStock()) {
        // The spending call takes no slot, so the current one has to be pointed here first;
        // another slot may have been chosen before.
        manager().currentPowerupID = ID;
        manager().UseCurrentPowerup();
    }
    HideVideo();
    if (manager().IsPermanent()) {
        // Restocks this same slot, whereas the classic grant below goes to the first empty one,
        // which may be another.
        manager().AddPowerup(ID, 1, 0);
    } else {
        manager().AddNewPower(0);
    }
}

void PowerupButton::OnClickRandomizePowerUp() {
    if (onAnim || isLocked || slot().type == PowerupType::Empty || !HasStock()) return;
    // A trade: without a video to show, or one closed early, the player keeps the booster.
    if (!R::CanShowRewardedVideo()) return;
    // Aiming ends before the video starts, so that no release of the pointer fires the aimed
    // booster while the trade runs.
    if (manager().onTargeting) manager().CancelCurrentPowerup();
    StartSequence(AnimVideo("RV_RandomizePower", true));
}

}  // namespace game
