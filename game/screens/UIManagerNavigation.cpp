#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/board/Controller.h"
#include "game/board/LevelManager.h"
#include "game/board/LevelPacksManager.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/LivesManager.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/SceneNames.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

/// Until then one level follows another without a visit to the map.
constexpr int kLevelsBeforeTheMap = 10;
constexpr float kLivesWidgetSeconds = 1.5f;

void ReloadScene() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void LoadMap() {
    SceneManager::LoadScene(scenes::kMapMenu);
}

void ReportAbandoned() {
    const R& root = *R::get;
    const int level = root.mode == Mode::SORT ? root.CurrentLevel() : SwipeLevelNumber(root.swipeLevel);
    sdk::Brindlecore::OnGameFinished(false, root.levelManager->MovesLeft(), std::to_string(level));
}

/// A level that was not won is played again on the way back from the map.
void RememberOutcomeForMap() {
    ReloadSceneSettings::clickedHomeAfterWinningLevel = R::get->won;
    R::restartLevel = !R::get->won;
}

bool RestartCostsALife() {
    return Config::LivesSystemConfig.IsEnabled && R::get->mode == Mode::SORT;
}

}  // namespace

bool UIManager::BeginLeaving() {
    return !std::exchange(leaving_, true);
}

void UIManager::ClickButtonNext() {
    if (!BeginLeaving()) return;
    AddAllRemainingStars();
    Tweens::KillOn(movesTextWin.get());
    R::restartLevel = false;
    if (Config::LevelPack.IsEnabled) {
        const LevelPacksManager& packs = *R::get->levelPacksManager;
        if (ReloadSceneSettings::currentLevelID + 1 <
            std::ssize(packs.GetPack(ReloadSceneSettings::currentPackID).listSuperLevels)) {
            ++ReloadSceneSettings::currentLevelID;
            return ReloadScene();
        }
        // The pack is done: on to the next one bought, else to the pack list to choose or buy one.
        return packs.GoOnToNextPack() ? ReloadScene() : LeaveToHome(true);
    }
    const bool goesOn = R::get->lastLevelFinished < kLevelsBeforeTheMap || R::get->mode == Mode::SWIPE ||
                        Config::FlowChange.IsEnabled;
    goesOn ? ReloadScene() : LeaveToHome(false);
}

bool UIManager::CanRestartDuringGame() const {
    return !RestartCostsALife() || LivesManager::HasLives();
}

void UIManager::ClickButtonRestartDuringGame() {
    // A won level is over: a restart now would report it abandoned and cost a life.
    if (IsLevelOver()) return;
    // The button is greyed then, as the game-over screen's restart is.
    if (!CanRestartDuringGame()) return;
    if (!BeginLeaving()) return;
    R::get->controls->Stop();
    if (RestartCostsALife()) LivesManager::LoseLifeIfEnabled();
    if (Config::AdaptedGame.IsEnabled) {
        // The level stays, lost, and the game-over screen offers the ways out.
        leaving_ = false;
        return ShowMenuGameOver();
    }
    StartSequence(AnimRestart(true));
}

void UIManager::ClickButtonRestartAfterLose() {
    if (!BeginLeaving()) return;
    if (m_RvOpportunitySkipLevel) m_RvOpportunitySkipLevel->Ignored();
    StartSequence(AnimRestart(false));
}

Sequence UIManager::AnimRestart(bool duringPlay) {
    if (duringPlay && RestartCostsALife() && menuLives) {
        menuLives->Show();
        menuLives->Init();
        co_await Wait(kLivesWidgetSeconds);
    }
    Tweens::Kill(kBetterThanTweenId);
    co_await R::get->ShowAndWaitForInterstitial("FS_RestartDuringGame");
    ReportAbandoned();
    R::restartLevel = true;
    ReloadScene();
}

void UIManager::ClickButtonRestartOnWin() {
    if (!BeginLeaving()) return;
    R& root = *R::get;
    // Only what this win added: a swipe win or a pack level won before counted no level.
    if (root.lastLevelFinished > levelBeforeWin_) root.SetLastLevelFinished(levelBeforeWin_);
    Tweens::Kill(kBetterThanTweenId);
    StartSequence(AnimRestartOnWin());
}

Sequence UIManager::AnimRestartOnWin() {
    co_await R::get->ShowAndWaitForInterstitial("FS_RestartOnWin");
    R::restartLevel = true;
    AddAllRemainingStars();
    ReloadScene();
}

void UIManager::ClickButtonContinue() {
    if (!BeginLeaving()) return;
    Tweens::KillOn(movesTextWin.get());
    AddAllRemainingStars();
    ReloadScene();
}

void UIManager::ClickButtonSkip() {
    if (BeginLeaving()) StartSequence(AnimSkip());
}

Sequence UIManager::AnimSkip() {
    R& root = *R::get;
    co_await root.ShowAndWaitForRewardedVideo("RV_SkipLevel");
    if (m_RvOpportunitySkipLevel)
        root.watchedRVTillTheEnd ? m_RvOpportunitySkipLevel->Watched()
                                 : m_RvOpportunitySkipLevel->Cancelled();
    if (!root.watchedRVTillTheEnd) {
        // The game-over screen stays, with all of its ways out.
        leaving_ = false;
        co_return;
    }

    sdk::Brindlecore::OnGameFinished(true, -1, std::to_string(root.CurrentLevel()));
    root.SetLastLevelFinished(root.lastLevelFinished + 1);
    root.lastLevelFinished < kLevelsBeforeTheMap ? ReloadScene() : LeaveToHome(true);
    // After going home, which would have the boards just skipped replayed as the next level.
    R::restartLevel = false;
}

void UIManager::ClickButtonHome() {
    if (!BeginLeaving()) return;
    if (m_RvOpportunitySkipLevel) m_RvOpportunitySkipLevel->Ignored();
    LeaveToHome(true);
}

void UIManager::GoToHome(bool playInterstitial) {
    if (BeginLeaving()) LeaveToHome(playInterstitial);
}

void UIManager::LeaveToHome(bool playInterstitial) {
    StartSequence(AnimGoToHome(playInterstitial));
}

Sequence UIManager::AnimGoToHome(bool playInterstitial) {
    RememberOutcomeForMap();
    if (playInterstitial) co_await R::get->ShowAndWaitForInterstitial("FS_GoToHome");
    AddAllRemainingStars();

    ChestRoomKeysManager* chestRoom =
        Config::ChestRoomConfig.IsEnabled ? ChestRoomKeysManager::Instance() : nullptr;
    if (!chestRoom) {
        LoadMap();
        co_return;
    }
    menuWin->SetActive(false);
    R::get->levelManager->scoreAtLevelBeginning = R::get->m_Bank;
    chestRoom->TryOpenChestRoom([self = Ref(this)] {
        if (self) self->OnChestRoomDone();
    });
}

void UIManager::OnChestRoomDone() {
    const std::optional<int> skin = NewlyEarnedSkin();
    if (!skin) return LoadMap();
    menuWin->SetActive(true);
    OpenSkinUnlockedPopUp(*skin, LoadMap);
}

void UIManager::SwitchToMainBoard() {
    if (!BeginLeaving()) return;
    R::get->mode = Mode::SORT;
    SceneManager::LoadScene(scenes::kMainIndex);
}

void UIManager::ClickButtonHomeDuringGame() {
    if (!IsLevelOver() && BeginLeaving()) StartSequence(AnimGoToHomeDuringGame());
}

Sequence UIManager::AnimGoToHomeDuringGame() {
    RememberOutcomeForMap();
    R::get->SaveCubeCollectedPref();
    co_await R::get->ShowAndWaitForInterstitial("FS_GoToHomeDuringGame");
    ReportAbandoned();
    AddAllRemainingStars();
    LoadMap();
}

}  // namespace game
