#pragma once

#include "engine/core/RunState.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/root/BoardSkinSave.h"
#include "game/root/GameSettings.h"
#include "game/root/Mode.h"
#include "game/rules/LevelNumbers.h"
#include "game/rules/SuperLevel.h"
#include "game/rules/WinPayout.h"

namespace game {

class Controller;
class GameBalancer;
class Level;
class LevelManager;
class LevelPacksManager;
class MainMenu;
class PlayerTypeTracker;
class PowerupManager;
class SoundManager;
class UIManager;
struct Leaderboard;

/// The root of a scene. It holds the player's progress and the scene's managers, and drives a game from
/// its start to its win or loss. Everything else reaches the scene through `R::get`.
class R : public Component {
public:
    static inline Ref<R> get;
    /// Asks the next scene to replay `restartLevelSL` (or `restartLevelSwipe`).
    static inline bool restartLevel = false;
    static inline SuperLevel restartLevelSL;
    static inline int restartLevelSwipe = 0;
    static inline bool CanSelectSkinWithoutRV = false;
    /// True for every board won, false for every level lost.
    static inline Event<bool> OnGameEnd;
    static inline const RunState::Reset runScoped_ =
        RunState::Keep(restartLevel, restartLevelSL, restartLevelSwipe, CanSelectSkinWithoutRV, OnGameEnd);

    Event<> OnCubeCollectedChanged;
    Event<> OnMoneyChanged;
    Event<> OnCurrencyChanged;

    // Authored with the scene.
    Mode mode = Mode::SORT;
    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<Leaderboard> leaderboard;
    Ref<MainMenu> mainMenu;
    Ref<PowerupManager> powerupManager;
    Ref<LevelPacksManager> levelPacksManager;
    Ref<MeshRenderer> backgroundPlane;
    Ref<GameObject> fxWin;
    Vec3 cameraPositionFor8{0};
    bool hasRoll = false;
    float speedRoll = 10;
    float percentageOfGridToRespawn = 10;
    float minPercentageOfGridFilled = 50;
    int niceComboThreshold = 5;
    int greatComboThreshold = 10;
    int amazingComboThreshold = 18;
    float maxFullComboRatio = 0.4f;
    float minFullCombo = 20;
    float speedComboFalloff = 1.5f;
    float heightTweenWaveCombo = 1.5f;

    // Found on waking.
    Ref<LevelManager> levelManager;
    Ref<Controller> controls;
    Ref<UIManager> ui;
    Ref<SoundManager> soundManager;
    Ref<GameBalancer> gameBalancer;
    Ref<PlayerTypeTracker> playerType;
    Ref<Camera> mainCamera;

    // The player's progress, read on waking and changed through the operations below.
    int lastLevelFinished = 0;
    int swipeLevel = 0;
    int m_Bank = 0;
    int currency = 0;
    int currentSkin = 0;
    int currentBoardSkin = 0;
    BoardSkinSave m_BoardSkinSave;
    bool hasSfx = false;
    bool hasMusic = false;

    /// The first board of the super level.
    Ref<Level> CurrentLevelRef;
    bool hasStarted = false;
    bool won = false;
    /// The level was lost; a scene plays one level, so nothing clears it.
    bool lost = false;
    bool isOnInterstitial = false;
    bool isOnRewardedVideo = false;
    bool watchedRVTillTheEnd = false;

    void StartGame();
    /// The live board is empty. Does nothing once the level is lost.
    void Win();
    /// Only the first call of a level that was not won reports the loss and costs a life.
    void Lose();
    void AskMoreMoves();
    void AddMoreMoves(int moveNb);
    void RemoveAtZeroCountdowns();
    bool IsPerfectWin() const;
    bool CheckIfBossID(int ID) const;
    void ResetCamera();

    /// Read `watchedRVTillTheEnd` when it has ended.
    Sequence ShowAndWaitForRewardedVideo(std::string adName);
    /// Ends at once while the player is too new for interstitials.
    Sequence ShowAndWaitForInterstitial(std::string adName);
    void OnEndRewardedVideo(bool watched);
    void OnEndInterstitial();
    /// Whether asking for a rewarded video now would start one.
    static bool CanShowRewardedVideo();

    int CurrentLevel() const { return lastLevelFinished + 1; }
    /// Whether the level being played, in the saga or in a pack, is late enough for boosters.
    bool HasReachedPowerups() const;
    void SetLastLevelFinished(int level);

    /// Both stop at the edge of what an `int` holds rather than wrap.
    void AddStars(int value);
    void AddCurrency(int value, bool animate, float delayBeforeAnimation);
    /// What the win screen pays in stars before any video: the moves left, or a fixed sum on a boss level.
    int WinStarReward() const;
    /// The coins that a win with `stars` pays in coin mode.
    int CoinsForWin(int stars) const;
    int cubesCollected() const { return _cubesCollected; }
    /// Does not save: see `SaveCubeCollectedPref`.
    void SetCubesCollected(int value);
    void SaveCubeCollectedPref();

    void SetCurrentSkin(int index);
    void UnlockSkin(int index);
    bool IsSkinUnlocked(int index) const;
    /// False when the bank has earned every skin.
    bool GetAmountOfStarsToUnlockNextSkin(int& amount, int& skinID) const;
    void SetCurrentBoardSkin(int index);
    void SaveBoardSkins();
    void ResetPlayerPrefs();

    /// Swipe levels are reported to analytics from this number on, apart from the main levels.
    static constexpr int kSwipeLevelOffset = game::kSwipeLevelOffset;
    static constexpr int kBossWinStars = WinPayout::kBossWinStars;
    static constexpr int kCrownsPerStar = WinPayout::kCrownsPerStar;

protected:
    void Awake() override;
    void Update() override;

private:
    void ReadProgress();
    void InitPlayScene();
    void WinSortBoard();
    void WinSwipeBoard();
    /// `finished` is the level count the win was stored with, if it counts as progress.
    Sequence AnimWin(int stars, std::optional<int> finished);
    Sequence AnimNextLevel();
    Sequence AnimAskMoreMoves();
    /// Stores the whole win at once, reward and level; returns the new level count if there is one.
    std::optional<int> BankWin(int stars);
    void PayWinReward(int stars);
    int StoreWonLevel(int stars);
    std::string LevelName() const;
    int PackLevelNumber() const;
    bool IsPastInterstitialGate() const;

    int _cubesCollected = 0;
};

}  // namespace game
