/*
 * Runs the losing side of a level: the game-over screen, the two rewarded offers that pop up
 * during play, and the checks in front of the rescue popups. ShowMenuGameOver puts away the rescue
 * popups first, then decides which ways out are open from the lives, the config and the video on
 * hand. Both offers go through ShowOffer and HideOffer, which share one tween id per offer.
 * IsLevelOver is the common test that keeps late popups from covering a finished level.
 */
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/Controller.h"
#include "game/board/LevelManager.h"
#include "game/meta/LivesManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/screens/LifeGatedButton.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;
using sdk::Brindlecore;

constexpr char kMoreMovesTweenId[] = "MoreMovesButtonTween";
constexpr char kLittleHelpTweenId[] = "PowerUpLittleHelpButtonTween";

void ShowOffer(const Transform* offer, const char* tweenId) {
    // Showing and hiding use the same id, so a hide still shrinking is stopped here; left running,
    // it would switch the offer off again when it ended.
    Tweens::Kill(tweenId);
    SetActive(offer, true);
    PopIn(offer->children().front(), 0.3f).SetId(tweenId);
}

void HideOffer(Transform* offer, const char* tweenId) {
    Tweens::Kill(tweenId);
    if (offer)
        TweenScale(offer->children().front(), 0, 0.15f).SetId(tweenId).OnComplete([offer] {
            SetActive(offer, false);
        });
}

// Moves left over mean that the countdown ended the level: 3 left gives the countdown text, 0
// gives the no-more-moves text.
std::string ReasonOfLoss() {
    if (Config::AdaptedGame.IsEnabled) return Localization::GetTranslation("Generic.Retry") + "?";
    return Localization::GetTranslation(R::get->levelManager->MovesLeft() > 0 ? "Generic.GameOver.Countdown"
                                                                              : "Generic.NoMoreMoves");
}

}  // namespace

// Finds the parts by child name and returns both or nothing, so the caller never has a greyed face
// on a button that still takes taps.
std::optional<UIManager::RestartButton> UIManager::RestartButtonOnLose() const {
    const Transform* restart = menuGameOver->transform()->Find("RestartButton");
    const Transform* face = restart ? restart->Find("bg") : nullptr;
    Image* image = face ? face->gameObject()->GetComponent<Image>() : nullptr;
    Button* button = restart ? restart->gameObject()->GetComponentInChildren<Button>() : nullptr;
    return image && button ? std::optional(RestartButton{image, button}) : std::nullopt;
}

bool UIManager::IsLevelOver() const {
    // The open screen counts too, because a restart during the adapted game opens it directly.
    return R::get->won || R::get->lost || menuGameOver->activeSelf();
}

void UIManager::ShowMenuGameOver() {
    popupMoreMoves->HideInstant();
    saveMeCountdownPopup->HideInstant();
    menuGameOver->SetActive(true);
    // A fresh opportunity for each loss; restart, home and skip later report on it how the player
    // answered.
    m_RvOpportunitySkipLevel.emplace();
    // A star cube's pop of the counter would end by hiding it.
    Tweens::Complete(kShowingBankTweenId);
    menuBank->SetActive(true);

    if (menuLives) menuLives->Init();
    const std::optional<RestartButton> restart = RestartButtonOnLose();
    if (restart && Config::LivesSystemConfig.IsEnabled && !LivesManager::HasLives()) {
        restart->face->color = LifeGatedButton::kUnavailable;
        restart->button->interactable = false;
    }

    // Seeded, so that losing a level again shows the same figures; from a generator of their own, or every
    // draw of the retry would repeat the last one's.
    SeededRandom figures(R::get->lastLevelFinished);
    PopIn(textPercentPlayerWon->transform(), 0.2f, 0.5f);
    // This draw must stay ahead of the one for betterThanGO: swapping them would change both
    // figures for the same seed.
    textPercentPlayerWon->text = Concat(figures.Range(85, 98), "%");
    gameOverMenuReason->text = ReasonOfLoss();
    StartSequence(AnimPercentage(betterThanGO, figures.Range(70, 99), 1, "TweenBetterThanGO"));

    if (Config::LevelPack.IsEnabled) {
        SetActive(buttonSkipOnLose, false);
    } else if (Brindlecore::IsRewardedVideoAvailable() && LivesManager::HasLives()) {
        Brindlecore::OnRewardedVideoButtonShown("RV_SkipLevel");
        buttonSkipOnLose->SetUnlocked();
    } else {
        buttonSkipOnLose->SetLocked();
    }
    if (Config::LivesSystemConfig.IsEnabled && menuLives && LivesManager::get)
        StartSequence(AnimHeartBreak());
}

// Expects the life to be gone already. With 2 lives left it shows 3, waits, then drops to 2.
Sequence UIManager::AnimHeartBreak() {
    const int lives = LivesManager::get->GetLives();
    menuLives->Show();
    menuLives->FakeLivesAmount(lives + 1);
    co_await Wait(0.7f);
    menuLives->AnimateAdd(lives + 1, lives);
}

void UIManager::ShowMoreMovesInGameButton() {
    popupMoreMoves->RenewOpportunity();
    if (!moreMovesInGameButton) return Log::Info("No more moves in game button reference");
    Brindlecore::OnRewardedVideoButtonShown("FS_NoMoreMoves_InGame");
    ShowOffer(moreMovesInGameButton, kMoreMovesTweenId);
}

void UIManager::HideMoreMovesInGameButton() {
    HideOffer(moreMovesInGameButton, kMoreMovesTweenId);
}

void UIManager::ShowALittleHelpPowerUpButton() {
    if (!powerUpALittleHelpButton) return Log::Info("powerupALittleHelpButton in game button reference");
    Brindlecore::OnRewardedVideoButtonShown("RW_ALittleHelpPowerUp");
    if (helpLevelPowerupPopup) helpLevelPowerupPopup->DecideBooster();
    ShowOffer(powerUpALittleHelpButton, kLittleHelpTweenId);
}

void UIManager::HideALittleHelpPowerUpButton() {
    HideOffer(powerUpALittleHelpButton, kLittleHelpTweenId);
}

void UIManager::ShowPopupMoreMoves() {
    if (!IsLevelOver()) popupMoreMoves->Show();
}

void UIManager::ShowSaveMePopup() {
    // The controls stop even when the level is over; only the popup depends on that check.
    R::get->controls->Stop();
    if (!IsLevelOver()) saveMeCountdownPopup->Show();
}

}  // namespace game
