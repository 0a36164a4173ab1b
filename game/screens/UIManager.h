#pragma once

#include "game/root/Mode.h"
#include "game/rules/BoardTypes.h"
#include "game/rules/LeaderboardRules.h"
#include "game/rules/WinPayout.h"
#include "game/screens/ComboWidgets.h"
#include "game/screens/HudWidgets.h"

namespace game {

/// The UI controller of a play scene; the rest of the game reaches the HUD only through it. Each group of
/// operations below has a source file of its own.
class UIManager : public Component, public HudWidgets, public ComboWidgets {
public:
    /// The start panel is waiting for the first swipe.
    bool onStart = false;
    std::vector<Ref<GameObject>> dots;
    /// Stars banked already whose icons are still to land.
    int starsAdding = 0;
    int coinsAdding = 0;
    int remainingMoves = 0;
    /// The stars of the last win, from 0 to 3.
    int score = 0;
    /// What the double-stars video multiplies by: 0 for five, 1 for ten.
    int m_RewardTypeDoubleRV = 0;

    // The panels of play.
    virtual void Init(Mode mode);
    /// Logs, naming the object, each thing that the scene was to give the screens and did not; the steps
    /// that would use it are skipped.
    void CheckSceneContracts() const;
    void SortInit();
    void MapInit();
    static std::string LevelTitle();
    void ShowMenuStart();
    void HideMenuStart();
    void ClickStartGame();
    void ShowMenuIngame();
    void HideMenuIngame();
    void ShowMenuInGameForWinMenuPack();
    void HideMapMenu();
    void InitProgression();
    /// `step` is the number of boards finished.
    void UpdateProgression(int step);
    virtual void UpdateMoves();
    /// Counts the display up; the move count has been lowered already.
    void AddMoreMoves(int moveNb);
    void ShowTutoIceCube() { tutoIceCubePopup->Show(); }
    void ShowTutoCountdown() { tutoCountdownPopup->Show(); }
    void ShowTutoBooster() { tutoBoosterPopup->Show(); }

    // Settings.
    void ClickButtonHaptic();
    void ClickButtonSFX();
    void ClickButtonMusic();
    void ClickButtonGDPR();
    void ClickButtonDebugFlow();
    void ClickSmoothing();
    void ClickTilt();

    // Reward flights. A star cube's stars reach the bank one by one as they land. A win's reward is banked
    // whole by the root when the level is won, and its icons only show it arriving.
    void AddStarsToBankInGame(int stars, Direction direction, Vec3 worldPosition);
    Sequence AnimStarsFromGame(int starsAmount, Vec3 worldPosition);
    /// `stars` counts groups: of five icons on a boss level, of one elsewhere.
    Sequence AnimStarsWon(int stars, Transform* parent, Transform* animTo, bool isVideoDoubleBonus);
    Sequence AnimCoinsWon(int stars, Transform* parent, Transform* animTo, bool isVideoDoubleBonus);
    void CompleteAnimStar(Transform* icon, Text* additionalBankText);
    /// `addCoin` in play, where each coin is paid as it lands.
    void CompleteAnimCoin(Transform* icon, bool addCoin);
    /// Every way off the win screen calls this: it shows at once what has not landed yet.
    void AddAllRemainingStars();
    void ShowBoosterRandomInGame(Vec3 worldPosition, int index, const Prefab& picture);
    void HideBankMenu();

    // The win screen.
    virtual void ShowMenuWin(int stars);
    void ShowButtonNext();
    void ClickButtonDoubleStars();
    void ClickButtonNewSkin();
    void OpenSkinUnlockedPopUp(int index, Action onClosed);
    void HideSkinUnlockedPopup();
    void GoToSkinMenu();
    void HideSwipeUnlockedPopup();

    // Losing, and the offers that come before it.
    virtual void ShowMenuGameOver();
    /// Won or lost: nothing may add moves or lose the level any more.
    bool IsLevelOver() const;
    void ShowMoreMovesInGameButton();
    void HideMoreMovesInGameButton();
    void ShowALittleHelpPowerUpButton();
    void HideALittleHelpPowerUpButton();
    void ShowPopupMoreMoves();
    void ShowSaveMePopup();

    // The ways out of a level. While one is under way, a tap on another, or on the same, is ignored.
    void ClickButtonNext();
    void ClickButtonRestartDuringGame();
    /// False while the restart in play would cost a life that the player does not have.
    bool CanRestartDuringGame() const;
    void ClickButtonRestartAfterLose();
    /// Takes back the level that this win added, if it added one, and plays the level again.
    virtual void ClickButtonRestartOnWin();
    /// The same scene again, without an interstitial.
    void ClickButtonContinue();
    void ClickButtonSkip();
    void ClickButtonHome();
    void ClickButtonHomeDuringGame();
    void GoToHomeDuringGame() { ClickButtonHomeDuringGame(); }
    void GoToHome(bool playInterstitial);
    /// Into the main mode, from a map inside the HUD.
    void SwitchToMainBoard();

    // The combo: the count of the cubes collected in a swipe, from the fifth on, with a word of praise at
    // three counts; the fever letters; and the swipe mode's combo effect.
    /// After each cube that reached its goal; the colour is not used.
    virtual void UpdateCombo(int cubeTypeID);
    virtual void HideCombo();
    /// Over the middle of the board's edge on that side, kept on the screen.
    virtual void PlaceCombo(Direction direction);
    virtual void ResetPosCombo();
    /// Over the live board's edges, as the main camera sees them.
    virtual void PlaceAnchors();
    void ShowFever();
    void HideFever();
    /// From the scene's "ComboFill" to that side of the board.
    void AnimFxCombo(Direction side);
    void ResetFxCombo();

    // The win screen's leaderboard: a window of 60 rows around the player's, in which the player stands in
    // for the prepared player of its own rank, as on the leaderboard page. The player's row climbs as the
    // reward lands in it: in every frame its rank is the one its shown bank earns.
    /// Builds the window around the rank of the bank before the reward, and returns the player's row.
    virtual RectTransform* InitLeaderBoard();
    /// Scrolls the window to show the player's row in its middle, as far as the rows reach.
    virtual void CenterLeaderBoard();
    /// Starts the climb of the crowns in coin mode, half a second in. Stars need none: each one that lands
    /// in the row moves it.
    virtual void UpdatePlayerPosInLeaderBoard(RectTransform* playerItem, int starsThatWillBeAdded);
    void ClickLeaderBoardButton();
    void ShowLeaderBoard();
    void HideLeaderBoard();
    /// The player's row shows this bank, at the rank that it earns, and the list slides to centre the row.
    void ShowPlayerBankInLeaderboard(int bank);

protected:
    static constexpr char kShowingBankTweenId[] = "ShowingBank";
    static constexpr char kBetterThanTweenId[] = "TweenBetterThan";
    static constexpr int kStarsPerBossUnit = WinPayout::kStarsPerBossUnit;
    static constexpr int kBossUnits = WinPayout::kBossUnits;

    void LateUpdate() override;
    virtual Sequence AnimTimerThan(int v);

    // For the HUD of the swipe mode, which sets itself up in its own way.
    /// The combo's place when it is not at a side, with its texts off.
    void InitCombo();
    void InitPopups();
    void RefreshSettingsIcons();
    /// One way out at a time: false while another is under way.
    bool BeginLeaving();
    std::optional<RvOpportunity> m_RvOpportunitySkipLevel;
    bool leaving_ = false;

private:
    void ShowSwipeHint();
    void ShowMoves(int moves);

    Transform* CounterFrame() const;
    void PopCounterFrame();
    void LandStarFromGame(Transform* icon);
    /// The bank as far as the icons in flight have brought it.
    int ShownBank() const;
    void FlyToCounter(const Prefab& prefab, Transform* parent, Transform* target,
                      std::function<void(Transform*)> onArrival);
    Sequence AnimRating(std::string key);

    /// The bank that the window is built for: on the win screen, without the reward still to land.
    int BankBeforeWinReward() const;
    /// Fills the rows and puts the player's among them.
    void ShowLeaderboardWindow(const LeaderboardWindow& window, int bank);
    float LeaderboardPitch() const;
    /// How far up the grid is moved to show this row in the middle of the window.
    Vec2 LeaderboardPositionFor(int row, int rows) const;
    Sequence AnimCrownsClimb(int from);

    void PayCoins();
    /// What the level pays in stars before any video.
    int StarReward() const;
    void PayStars();
    void FlyStarsToPlayerRow(int units, int starsInAll, bool isVideoDoubleBonus);
    void FlyCoinsToCounter(bool isVideoDoubleBonus);
    bool PayPaint();
    void ShowPaintReward();
    void ShowWinFigures();
    /// The skin that the bank has reached since the level began.
    std::optional<int> NewlyEarnedSkin() const;
    void OfferWinVideo();
    Sequence AnimWinVideo(std::string adName, VideoButton* button, void (UIManager::*reward)());
    void PayVideoMultiplier();
    void PayStarsToNextSkin();
    static Sequence AnimPercentage(Text* line, int v, float finalScale, std::string tweenId);

    /// The game-over screen's, which greys out without lives.
    struct RestartButton {
        Image* face;
        Button* button;
    };
    std::optional<RestartButton> RestartButtonOnLose() const;
    Sequence AnimHeartBreak();

    Sequence AnimHideCombo();
    Sequence AnimShowFever();
    Sequence AnimHideFever();
    RectTransform* ComboAnchor(Direction direction) const;

    /// Past the one-at-a-time check.
    void LeaveToHome(bool playInterstitial);
    Sequence AnimRestart(bool duringPlay);
    Sequence AnimRestartOnWin();
    Sequence AnimSkip();
    Sequence AnimGoToHome(bool playInterstitial);
    Sequence AnimGoToHomeDuringGame();
    void OnChestRoomDone();

    Tween doubleStarSequence;
    std::optional<int> shownSkinIndex_;
    /// The finished levels as the last win found them, before it counted.
    int levelBeforeWin_ = 0;
    /// What the player's row of the leaderboard shows.
    int leaderboardShownBank_ = 0;
};

}  // namespace game
