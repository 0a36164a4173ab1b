#pragma once

#include "engine/render/Light.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/PowerupPanel.h"
#include "game/boosters/RWBoostersPopup.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/meta/InGameSkinUnlockPopup.h"
#include "game/meta/LivesMenuUI.h"
#include "game/meta/PopupNewBoard.h"
#include "game/root/BasicPopup.h"
#include "game/screens/AirplaneFightPopup.h"
#include "game/screens/Leaderboard.h"
#include "game/screens/LevelDifficultyUI.h"
#include "game/screens/MapMenu.h"
#include "game/screens/MovesSwitcher.h"
#include "game/screens/PopupMoreMoves.h"
#include "game/screens/SaveMePopup.h"

namespace game {

/// The objects that a play scene hands to its `UIManager`.
struct HudWidgets {
    // The start panel.
    Ref<GameObject> menuStart;
    Ref<Text> levelText;
    Ref<GameObject> tutoRight, tutoLeft, tutoUp, tutoDown;

    // The in-game panel; `menuIngame` holds "LevelProgression/Points".
    Ref<GameObject> menuIngame;
    Ref<Text> levelTextInGame;
    Ref<MovesSwitcher> movesSwitcher;
    Ref<Transform> movesCartel;
    Ref<Text> movesText;
    /// Has a child "unlocked".
    Prefab dotProgressionPrefab;
    Ref<Image> fillProgression;
    Ref<LevelDifficultyUI> m_LevelDifficulty;
    bool comboOnSides = false;

    // The settings available in play.
    Ref<Transform> iconHapticON, iconHapticOFF, iconMusicON, iconMusicOFF, iconSFXON, iconSFXOFF;
    Ref<Transform> iconTiltON, iconTiltOFF, debugFlowON, debugFlowOFF;
    Ref<Text> smoothingText;

    // The counters; `menuBank` holds "StarCartel", and `menuCurrency` holds "CoinCartel",
    // "CoinsWinSpawnPoint" and "AnchorTweenStar".
    Ref<GameObject> menuBank;
    Ref<Text> bankText;
    Ref<CurrencyMenuUI> menuCurrency;
    Prefab starToCollect, coinToCollect;
    Ref<GameObject> inGameToBank, inGameToCurrencyBank;

    // The win screen; `menuWin` holds "StarGrp/Stars".
    Ref<GameObject> menuWin;
    /// The player's row of the leaderboard window, which the reward flies into.
    Ref<RectTransform> leaderboardPlayerUIItem;
    std::shared_ptr<Leaderboard> leaderboard;
    /// The window: it clips `leaderboardGrid`, a grid of one column of rows whose top it is anchored at.
    Ref<GameObject> leaderBoardParent;
    Ref<GridLayout> leaderboardGrid;
    /// A row: a picture of its own (its edge) with the children "face" (a picture), "Placement" and
    /// "PlayerName" (texts), "flag" (a picture), "Score" (a text inside) and "frame" (a picture inside).
    Prefab leaderboardItemPrefab;
    Ref<Text> movesTextWin, nbMovesTextWin, ratingTextwin, totalStarsTextwin, BetterThan, crownBonus,
        coinBonus;
    Ref<RectTransform> starsAppearParent;
    Ref<GameObject> StarIcon;
    /// Each carries the image that fills its gauge.
    Ref<Transform> star1Unlocked, star2Unlocked, star3Unlocked;
    Ref<Transform> buttonNext, buttonHome;
    Ref<VideoButton> buttonDoubleStars, buttonNewSkin;
    Ref<Text> buttonDoubleStarsText;

    // The game-over screen; `menuGameOver` holds "RestartButton/bg".
    Ref<GameObject> menuGameOver;
    Ref<Text> gameOverMenuReason, textPercentPlayerWon, betterThanGO;
    Ref<VideoButton> buttonSkipOnLose;

    Ref<PopupMoreMoves> popupMoreMoves;
    Ref<SaveMePopup> saveMeCountdownPopup;
    Ref<BasicPopup> tutoIceCubePopup, tutoCountdownPopup, tutoBoosterPopup;

    // A scene may leave out any of the rest, which skips only the steps that would use it.
    /// The first child of each is the visible button.
    Ref<Transform> moreMovesInGameButton, powerUpALittleHelpButton;
    Ref<PowerupPanel> powerupPanel;
    Ref<RWBoostersPopup> startLevelPowerupPopup, helpLevelPowerupPopup;
    Ref<LivesMenuUI> menuLives;
    Ref<AirplaneFightPopup> airplaneFightPopup;
    Ref<game::InGameSkinUnlockPopup> InGameSkinUnlockPopup;
    Ref<game::PopupNewBoard> PopupNewBoard;
    Ref<Light> skinPopupLight;
    Ref<Text> totalPaintTextWin;
    Ref<GameObject> PaintCountParent, PaintX2Parent, NoPaintX2Parent;
    Ref<GameObject> mapMenu;
    Ref<MapMenu> menuMap;
    Ref<GameObject> buttonPlaySwipe, buttonShowMenuSkin, buttonShowLeaderboard;
};

}  // namespace game
