/*
 * Presents a won level, pays out its stars or coins, and offers a rewarded video for more.
 * ShowMenuWin records the score and the state before the win, builds the leaderboard, and then
 * starts the payout that fits the coin setting. OfferWinVideo chooses between a multiplier and the
 * next skin, and AnimWinVideo plays the video for either one before calling its reward method. The
 * skin popup can open straight after the win, after a video or on the way home, and remembers its
 * skin for GoToSkinMenu.
 */
#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/LevelManager.h"
#include "game/modes/CalmoraManager.h"
#include "game/modes/CalmoraSave.h"
#include "game/root/Localization.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/U.h"
#include "game/rules/SkinUnlocks.h"
#include "game/rules/WinFigures.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

constexpr char kDoubleStarsPlacement[] = "RV_DoubleStar";
constexpr char kNewSkinPlacement[] = "RV_DoubleStar_Adapted";
/// By `m_RewardTypeDoubleRV`.
constexpr int kVideoMultipliers[] = {5, 10};
constexpr int kLevelsBetweenMapVisits = 10;
constexpr float kAfterVideoSeconds = 0.3f;
constexpr float kFigureScale = 0.95f;

// Never ends by itself, so the caller keeps the tween in order to kill it later.
Tween Pulse(Transform* target, float peak, float riseSeconds) {
    return TweenSequence(target)
        .Append(TweenScale(target, peak, riseSeconds))
        .Append(TweenScale(target, 1, 0.3f))
        .SetLoops(Tween::kForever);
}

}  // namespace

void UIManager::ShowMenuWin(int stars) {
    const R& root = *R::get;
    // The window is built for the bank before the reward, which depends on the stars.
    score = stars;
    // Has to come before the payout, which sends its stars to this row and starts the climb from
    // the bank shown in it.
    leaderboardPlayerUIItem = InitLeaderBoard();
    CenterLeaderBoard();
    // Taken while the root hasn't counted this win yet, so that a restart from the win screen can
    // take back exactly this one.
    levelBeforeWin_ = root.lastLevelFinished;
    remainingMoves = root.levelManager->MovesLeft();
    SetActive(ratingTextwin, false);
    // The winning move may still have been running when the player opened one of these.
    popupMoreMoves->HideInstant();
    menuGameOver->SetActive(false);
    buttonDoubleStars->ShowAvailability();

    Config::CoinSystem.IsEnabled ? PayCoins() : PayStars();
    ShowPaintReward();
    ShowWinFigures();
    menuWin->SetActive(true);
    menuBank->SetActive(false);

    if (const std::optional<int> skin = NewlyEarnedSkin()) OpenSkinUnlockedPopUp(*skin, nullptr);
    // The root counts this win only after we return, so the next level's number is two ahead.
    if (Config::FlowChange.IsEnabled && (root.lastLevelFinished + 2) % kLevelsBetweenMapVisits == 0) {
        // With lastLevelFinished at 18, this win is level 19 and level 20 comes next: (18 + 2) %
        // 10 is 0, so home takes the place of next.
        SetActive(buttonNext->parent(), false);
        SetActive(buttonHome, true);
        buttonHome->SetPosition(buttonNext->parent()->position());
    }
    OfferWinVideo();
}

void UIManager::PayCoins() {
    buttonDoubleStarsText->text = " x5";
    Tweens::Kill(kShowingBankTweenId);
    // The tween just killed may have left the counter at an in-between size, so both scales go
    // back to 1 before it is shown.
    menuCurrency->transform()->localScale = CounterFrame()->localScale = Vec3(1);
    menuCurrency->Show();

    starsAdding = WinPayout::Crowns(score);
    crownBonus->text = Concat("+", starsAdding);
    nbMovesTextWin->text = std::to_string(remainingMoves);
    SetActive(menuWin->transform()->Find("StarGrp/Stars"), true);
    SetActive(totalStarsTextwin, false);
    SetActive(StarIcon, false);
    UpdatePlayerPosInLeaderBoard(leaderboardPlayerUIItem, starsAdding);
    FlyCoinsToCounter(false);
}

int UIManager::StarReward() const {
    return R::get->WinStarReward();
}

void UIManager::PayStars() {
    // A boss level doesn't show its moves and sends a fixed number of icons; other levels send one
    // for each move left.
    const bool isBoss = R::get->levelManager->currentSuperLevel.isBoss;
    SetActive(movesTextWin, !isBoss);
    nbMovesTextWin->text = isBoss ? "" : std::to_string(remainingMoves);
    totalStarsTextwin->text = std::to_string(0);
    FlyStarsToPlayerRow(isBoss ? kBossUnits : remainingMoves, StarReward(), false);
}

// The units are the icons that fly, not the stars they are worth; starsInAll is that worth.
void UIManager::FlyStarsToPlayerRow(int units, int starsInAll, bool isVideoDoubleBonus) {
    StartSequence(AnimStarsWon(units, menuWin->transform()->Find("StarGrp"),
                               leaderboardPlayerUIItem->Find("Score"), isVideoDoubleBonus));
    UpdatePlayerPosInLeaderBoard(leaderboardPlayerUIItem, starsInAll);
}

void UIManager::FlyCoinsToCounter(bool isVideoDoubleBonus) {
    const Transform* panel = menuCurrency->transform();
    StartSequence(AnimCoinsWon(score, panel->Find("CoinsWinSpawnPoint"), panel->Find("AnchorTweenStar"),
                               isVideoDoubleBonus));
}

// Books one paint per call and tells whether it did. It runs once for the win and again after a
// multiplier video, which is why the label then says 2. Without the label, nothing is paid.
bool UIManager::PayPaint() {
    const bool pays = totalPaintTextWin && Config::CalmoraConfig.IsEnabled && CalmoraManager::IsUnlocked(0) &&
                      R::get->mode != Mode::SWIPE;
    if (pays) CalmoraSave::SetPaintCollected(SaturatingAdd(CalmoraSave::PaintCollected(), 1));
    return pays;
}

void UIManager::ShowPaintReward() {
    if (!totalPaintTextWin) return;
    totalPaintTextWin->text = std::to_string(1);
    const bool paid = PayPaint();
    SetActive(PaintX2Parent, paid);
    SetActive(PaintCountParent, paid);
    SetActive(NoPaintX2Parent, !paid);
    SetActive(starsAppearParent, !paid);
}

void UIManager::ShowWinFigures() {
    if (Config::CoinSystem.IsEnabled) {
        SetActive(BetterThan, false);
        SetActive(crownBonus, true);
        SetActive(coinBonus, true);
        PopIn(crownBonus->transform(), 0.2f, 0, kFigureScale).SetDelay(0.55f);
        PopIn(coinBonus->transform(), 0.2f, 0, kFigureScale).SetDelay(0.75f);
    } else {
        TweenScale(BetterThan->transform(), kFigureScale, 0.2f);
        StartSequence(AnimTimerThan(BetterThanPercent(score)));
    }
}

Sequence UIManager::AnimTimerThan(int v) {
    return AnimPercentage(BetterThan, v, 1.1f, kBetterThanTweenId);
}

// Goes up by 3 a frame and stops at the last multiple of 3 that isn't above v: 85 ends on 84,
// after 29 steps. The id is taken by value because the sequence outlives the call that started it.
// The game-over screen uses this as well.
Sequence UIManager::AnimPercentage(Text* line, int v, float finalScale, std::string tweenId) {
    for (int percent = 0; percent <= v; percent += 3) {
        co_await EndOfFrame();
        line->text =
            ReplaceAll(Localization::GetTranslation("Win.BetterThan"), "{0}", std::to_string(percent));
    }
    TweenScale(line->transform(), finalScale, 0.15f).SetId(tweenId);
}

// Compares the bank at the start of the level with the bank now, so a skin reached in an earlier
// level isn't announced again.
std::optional<int> UIManager::NewlyEarnedSkin() const {
    const R& root = *R::get;
    return SkinEarnedSince(root.levelManager->scoreAtLevelBeginning, root.m_Bank,
                           root.settings->unlockSkinEveryXStars, std::ssize(root.settings->skins));
}

void UIManager::OfferWinVideo() {
    // Outside the adapted game only the skin button is hidden; the multiplier button stays as
    // ShowAvailability left it.
    if (!Config::AdaptedGame.IsEnabled) return SetActive(buttonNewSkin, false);

    doubleStarSequence.Kill();
    const float profile = PlayerTypeTracker::MonetizationProfile();
    int missingStars = 0, nextSkin = 0;
    // A profile of 0.5 goes straight to the multiplier, without asking for a skin. One of 0.9
    // asks, and falls back to the multiplier if there is no skin to offer.
    const bool offersSkin = (profile < 0.3f || profile > 0.8f) &&
                            R::get->GetAmountOfStarsToUnlockNextSkin(missingStars, nextSkin);
    sdk::Brindlecore::OnRewardedVideoButtonShown(offersSkin ? kNewSkinPlacement : kDoubleStarsPlacement);
    SetActive(buttonNewSkin, offersSkin);
    SetActive(buttonDoubleStars, !offersSkin);
    if (offersSkin) {
        doubleStarSequence = Pulse(buttonNewSkin->transform(), 1.1f, 0.3f);
        return;
    }
    // The coin video always pays five times, so it must not promise ten.
    m_RewardTypeDoubleRV = profile > 0.6f && !Config::CoinSystem.IsEnabled;
    // The reward type is the index into the table: 0 gives x5 and 1 gives x10. PayVideoMultiplier
    // reads the same index, so the label and the payment agree.
    buttonDoubleStarsText->text = Concat("x", kVideoMultipliers[m_RewardTypeDoubleRV]);
    if (m_RewardTypeDoubleRV == 1) doubleStarSequence = Pulse(buttonDoubleStarsText->transform(), 1.3f, 0.5f);
}

void UIManager::ClickButtonDoubleStars() {
    StartSequence(AnimWinVideo(kDoubleStarsPlacement, buttonDoubleStars, &UIManager::PayVideoMultiplier));
}

void UIManager::ClickButtonNewSkin() {
    StartSequence(AnimWinVideo(kNewSkinPlacement, buttonNewSkin, &UIManager::PayStarsToNextSkin));
}

Sequence UIManager::AnimWinVideo(std::string adName, VideoButton* button, void (UIManager::*reward)()) {
    // Until the reward is booked, Next would throw it away and a second tap would spoil it.
    CanvasGroup* screen = menuWin->GetComponent<CanvasGroup>();
    // The exchange switches the screen off and returns its earlier state, so a second tap finds it
    // already off and leaves.
    if (screen && !std::exchange(screen->interactable, false)) co_return;
    co_await R::get->ShowAndWaitForRewardedVideo(adName);
    // Locked even if the video was broken off, so each button gives one try per win.
    button->SetLocked();
    co_await Wait(kAfterVideoSeconds);
    if (screen) screen->interactable = true;
    // Follows the unlocking without a wait, so no tap can come between the two.
    if (R::get->watchedRVTillTheEnd) (this->*reward)();
}

void UIManager::PayVideoMultiplier() {
    if (PayPaint()) totalPaintTextWin->text = std::to_string(2);
    // Coin mode ends here; the star booking below is for the other mode alone.
    if (Config::CoinSystem.IsEnabled) return FlyCoinsToCounter(true);

    SetActive(movesTextWin, false);
    nbMovesTextWin->text.clear();
    // The win itself is already in the bank, so only the extra is added.
    const int extra = WinPayout::VideoExtra(StarReward(), kVideoMultipliers[m_RewardTypeDoubleRV]);
    R::get->AddStars(extra);
    FlyStarsToPlayerRow(WinPayout::IconsFor(extra, R::get->levelManager->currentSuperLevel.isBoss), extra,
                        true);
    SetActive(buttonDoubleStars, false);
}

void UIManager::PayStarsToNextSkin() {
    int missingStars = 0, nextSkin = 0;
    // Asked again after the video, because the answer OfferWinVideo got was only kept in its own
    // locals.
    const bool exists = R::get->GetAmountOfStarsToUnlockNextSkin(missingStars, nextSkin);
    R::get->AddStars(missingStars);
    // Opened directly, since the check for a new skin in ShowMenuWin ran before these stars were
    // added.
    if (exists) OpenSkinUnlockedPopUp(nextSkin, nullptr);
    SetActive(buttonNewSkin, false);
}

void UIManager::OpenSkinUnlockedPopUp(int index, Action onClosed) {
    shownSkinIndex_ = index;
    SetActive(skinPopupLight, true);
    if (InGameSkinUnlockPopup) {
        InGameSkinUnlockPopup->OpenSkinUnlockedPopUp(index, std::move(onClosed));
    } else if (onClosed) {
        // Without a popup there is nothing to close, so the callback runs at once; on the way home
        // it loads the map, and the player would otherwise be stuck here.
        onClosed();
    }
}

void UIManager::HideSkinUnlockedPopup() {
    SetActive(skinPopupLight, false);
    if (InGameSkinUnlockPopup) InGameSkinUnlockPopup->HideSkinUnlockedPopup();
}

void UIManager::GoToSkinMenu() {
    R& root = *R::get;
    ReloadSceneSettings::showSkinMenuFromStart = true;
    R::CanSelectSkinWithoutRV = true;
    const int reached = SkinReachedByBank(root.m_Bank, root.settings->unlockSkinEveryXStars);
    Prefs::Together([&] {
        // Prefers the skin the popup showed last, else the one the bank has reached. The clamp
        // keeps either in the list: with 12 skins, 14 becomes 11.
        root.SetCurrentSkin(
            std::clamp<int>(shownSkinIndex_.value_or(reached), 0, root.settings->skins.size() - 1));
        // Comes after SetCurrentSkin, because it unlocks whichever skin is current by then.
        if (Config::ShopRemoteConfig.RVToUnlock) root.UnlockSkin(root.currentSkin);
    });
    GoToHome(true);
}

void UIManager::ShowButtonNext() {
    SetActive(buttonNext, true);
}

void UIManager::HideSwipeUnlockedPopup() {
    SetActive(menuWin->transform()->Find("PopupUnlockMission"), false);
}

}  // namespace game
