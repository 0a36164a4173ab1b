/*
 * Carries a level from its start to its one outcome. Win stores the result first and then starts a
 * sequence: AnimNextLevel if the super level has another board, AnimWin if the level is complete.
 * Lose saves the cubes, reports the loss and shows the game over screen. The flags `won` and
 * `lost` keep a second outcome out, and only AnimNextLevel lowers `won` again. Running out of
 * moves goes through AskMoreMoves, which stops the controls, and AddMoreMoves, which restarts
 * them.
 */
#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"
#include "game/board/Controller.h"
#include "game/board/Level.h"
#include "game/board/LevelManager.h"
#include "game/board/LevelPacksManager.h"
#include "game/meta/LivesManager.h"
#include "game/modes/LevelSwipe.h"
#include "game/modes/SagaMapEvent.h"
#include "game/root/HapticManager.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SoundManager.h"
#include "game/rules/StarRules.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using sdk::Brindlecore;

constexpr float kSettleSeconds = 0.15f;
constexpr float kCelebrationSeconds = 1.45f;
constexpr float kBeforeWinScreenSeconds = 0.4f;
constexpr float kBeforeMoreMovesSeconds = 0.5f;

}  // namespace

std::string R::LevelName() const {
    if (mode != Mode::SORT) return std::to_string(SwipeLevelNumber(swipeLevel));
    if (!RemoteConfigLoader::LevelPack.IsEnabled) return std::to_string(CurrentLevel());
    return levelPacksManager->GetLevelID(ReloadSceneSettings::currentPackID,
                                         ReloadSceneSettings::currentLevelID);
}

void R::StartGame() {
    // The start is reported once for each root, while the menu and control steps below run on
    // every call.
    if (!hasStarted) Brindlecore::OnGameStarted(LevelName());
    hasStarted = true;
    ui->HideMenuStart();
    ui->ShowMenuIngame();
    controls->StartGame();
}

void R::Win() {
    if (won || lost) return;
    won = true;
    // Raised before the save below, so a cube count changed by a handler is still stored with this
    // win.
    OnGameEnd.Invoke(true);
    // The board's cubes, the mission or level won and its stars: a kill keeps all of them or none.
    Prefs::Together([this] {
        // In the sort and swipe modes nothing saves the count as it changes, so it has to be saved
        // here.
        SaveCubeCollectedPref();
        if (mode == Mode::SORT) WinSortBoard();
        if (mode == Mode::SWIPE) WinSwipeBoard();
    });
}

void R::WinSortBoard() {
    SagaMapEvent::SetHasEventBeenUsedOnce(false);
    ui->UpdateProgression(levelManager->currentLevelID + 1);
    // A board before the last one pays nothing and reports nothing; only the last board of a super
    // level banks the win.
    if (!levelManager->IsLastLevel()) {
        soundManager->PlayClearedLevelSound();
        StartSequence(AnimNextLevel());
        return;
    }

    const int moves = levelManager->moveCount;
    Log::Info("SCORE : ", moves);
    Log::Info("nbMoves3Star : ", levelManager->nbMoves3Star);
    Log::Info("nbMoves2Star : ", levelManager->nbMoves2Star);
    const int stars = StarsForMoves(moves, levelManager->nbMoves3Star, levelManager->nbMoves2Star,
                                    RemoteConfigLoader::CoinSystem.IsEnabled);
    // BankWin runs while the arguments are evaluated, so the win is recorded before the
    // animation's first wait. It leaves lastLevelFinished alone: with 41 levels finished it
    // returns 42, and LevelName below still names level 42, the one just won.
    StartSequence(AnimWin(stars, BankWin(stars)));
    Brindlecore::OnGameFinished(true, levelManager->MovesLeft(), LevelName());
}

void R::WinSwipeBoard() {
    swipeLevel = SaturatingAdd(swipeLevel, 1);
    Prefs::SetInt(keys::kSwipeLevel, swipeLevel);
    // When this is on, the swipe board takes the place of a main level: BankWin also raises the
    // main level count, the win goes in with 0 stars, and the report uses the main level's number.
    const bool standsForBoss = RemoteConfigLoader::BossSwipeConfig.IsEnabled;
    const int moves = levelManager->moveCount;
    // Unlike the main mode, a star here takes beating the count, not meeting it.
    const auto* board = dynamic_cast<const LevelSwipe*>(levelManager->level.get());
    // A board that is not a LevelSwipe has no star limits to compare with and gives one star.
    const int stars = board ? SwipeStarsForMoves(moves, board->nbMoves3Star, board->nbMoves2Star) : 1;
    StartSequence(AnimWin(standsForBoss ? 0 : stars, BankWin(standsForBoss ? 0 : stars)));
    Brindlecore::OnGameFinished(true, levelManager->MovesLeft(),
                                standsForBoss ? std::to_string(CurrentLevel()) : LevelName());
}

Sequence R::AnimWin(int stars, std::optional<int> finished) {
    controls->Stop();
    levelManager->level->ForceTiltBack();
    soundManager->PlayWinSound();
    ui->HideMoreMovesInGameButton();
    co_await Wait(kSettleSeconds);

    levelManager->level->OnWin();
    fxWin->SetActive(true);
    co_await Wait(kCelebrationSeconds);
    // Ends at once if the player is not past the gate. The gate reads lastLevelFinished, which is
    // still the count from before this win.
    co_await ShowAndWaitForInterstitial("FS_Win");
    co_await Wait(kBeforeWinScreenSeconds);

    HapticManager::Play(HapticForce::Success);
    ui->ShowMenuWin(stars);
    RemoteConfigLoader::CoinSystem.IsEnabled ? ui->ShowMenuInGameForWinMenuPack() : ui->HideMenuIngame();
    // Stored since the win; the screens up to this one go by the count from before it.
    if (finished) lastLevelFinished = *finished;
}

Sequence R::AnimNextLevel() {
    // Lowered so that the next board of the same super level can be won; otherwise Win would
    // return at its first line.
    won = false;
    controls->Stop();
    levelManager->level->ForceTiltBack();
    co_await Wait(kSettleSeconds);

    levelManager->level->OnWin();
    HapticManager::Play(HapticForce::Medium);
    levelManager->SetNextLevel();
}

void R::Lose() {
    // A level has one outcome, whichever of its popups, boards or timers asks for a second.
    if (won || lost) return;
    // Set before the steps below, so that a call to Win or Lose made from one of them does
    // nothing.
    lost = true;
    SaveCubeCollectedPref();
    if (mode == Mode::SORT || mode == Mode::SWIPE) Brindlecore::OnGameFinished(false, 0, LevelName());
    // Only the sort mode costs a life; a lost swipe level is reported but costs none.
    if (mode == Mode::SORT) LivesManager::LoseLifeIfEnabled();
    soundManager->PlayGameOverSound();
    controls->Stop();
    ui->ShowMenuGameOver();
    ui->HideMenuIngame();
    ui->HideMoreMovesInGameButton();
    OnGameEnd.Invoke(false);
}

void R::AskMoreMoves() {
    StartSequence(AnimAskMoreMoves());
}

Sequence R::AnimAskMoreMoves() {
    controls->Stop();
    ui->HideMoreMovesInGameButton();
    co_await Wait(kBeforeMoreMovesSeconds);
    ui->ShowPopupMoreMoves();
}

void R::AddMoreMoves(int moveNb) {
    // moveCount counts moves used, so giving moves lowers it: 20 used and 5 given leaves 15. The
    // stars are judged by the same count, so given moves also help the score.
    levelManager->moveCount -= moveNb;
    ui->AddMoreMoves(moveNb);
    // Undoes the Stop made in AnimAskMoreMoves before the popup was shown.
    controls->Restart();
}

void R::RemoveAtZeroCountdowns() {
    // Walks the live list, so RemoveCountdown must not add or remove cubes.
    for (Cube* cube : levelManager->level->listCubes) {
        if (cube->HasRunOut()) cube->RemoveCountdown();
    }
}

bool R::IsPerfectWin() const {
    // Meeting the limit is enough: with a limit of 12, 12 moves are perfect and 13 are not.
    return levelManager->moveCount <= levelManager->level->nbMoves3Star;
}

}  // namespace game
