/*
 * Guards against state leaking from one run of the game into the next within the same process. One
 * test moves the static values away from their launch state, adds a counting handler to each of a
 * series of static events, relaunches, and then expects launch values and silence. The order
 * matters: values and handlers have to be set before Relaunch, and the events are raised only
 * after it. A new static that outlives a scene needs a line in both halves.
 */
#include "game/board/BoardSkinGenerator.h"
#include "game/modes/CalmoraButton.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/modes/CubeShooterButton.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/modes/SagaMapEventButton.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/modes/SagaMapEventUI.h"
#include "game/root/Localization.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/RvOpportunity.h"
#include "game/screens/Leaderboard.h"
#include "sdk/Debugger.h"
#ifdef HUESLIDE_CHEATS
#include "game/debug/CheatsManager.h"
#endif
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Settings = ReloadSceneSettings;

class RunScopedState : public GameTest {};

// Every value set here differs from the one expected after the relaunch, otherwise its check would
// pass without any reset. The _firstSession flags therefore go to false, since a launch has them
// true.
TEST_F(RunScopedState, ARelaunchPutsEveryStaticThatOutlivesAScenesBackAsALaunchHasIt) {
    LoadMain();
    R::restartLevel = R::CanSelectSkinWithoutRV = true;
    R::restartLevelSL = manager().currentSuperLevel;
    R::restartLevelSwipe = 4;
    Settings::currentPackID = "Pack2";
    Settings::currentLevelID = 3;
    Settings::superLevelStringsUsableThisRound = std::make_shared<std::vector<LevelsPoolString>>(2);
    Settings::levelsWithoutBonusCubeInARow = 5;
    Settings::clickedHomeAfterWinningLevel = Settings::showSkinMenuFromStart = true;
    Settings::showBoardMenuFromStart = true;
    // Takes the levels of the loaded board's super level, which is why the main scene has to be
    // loaded first.
    Settings::usableSwipeLevels = manager().currentSuperLevel.listLevels;
    DebugRemoteConfigData records;
    records.CoinSystem.IsEnabled = records.LevelPack.IsEnabled = true;
    // Publishes the two switched-on records, which a relaunch has to replace with the defaults
    // again.
    RemoteConfigLoader::Use(records);
    Localization::forcedLanguage = "JA";
    // Confirms that the forced language is really in effect, so the empty value found later is the
    // result of a reset.
    EXPECT_EQ(Localization::LanguageCode(), "JA");
    SagaMapEventManager::CurrentSagaMapEvent = std::make_shared<SMEvent_Harder>();
    CalmoraButton::_firstSession = false;
#ifdef HUESLIDE_CHEATS
    CheatsManager::_initialized = true;
#endif
    // The piece belongs to the current scene, so an entry kept over the relaunch would refer to an
    // object of the old run.
    BoardSkinGenerator::m_BoardSkinElements.emplace_back(GameObject::Create("Piece"));
    CubeShooterManager::LastLevelColors = {kWhite};
    CubeShooterButton::_firstSession = false;
    // The rank lives in the shipped leaderboard data and not in a scene object, so reloading a
    // scene alone need not clear it.
    Leaderboard::Shipped()->currentPlayerRank = 42;

    // All handlers share one counter and are added without an owner, so no destroyed object can
    // take them along; the events themselves have to be emptied.
    int heard = 0;
    R::OnGameEnd.Add([&](bool) { ++heard; });
    RvOpportunity::OnRvOpportunity.Add([&](RvState) { ++heard; });
    PlayerTypeTracker::OnFsDisplayed.Add([&](int) { ++heard; });
    Localization::languageChanged.Add([&] { ++heard; });
    sdk::Debugger::panelVisibilityChanged.Add([&](bool) { ++heard; });
    SagaMapEventUI::OnSagaMapEventActive.Add([&](SagaMapEventUI*) { ++heard; });
    SagaMapEventButton::OnSagaMapEventButtonClicked.Add([&] { ++heard; });
    CalmoraSave::OnPaintChanged.Add([&] { ++heard; });
    CalmoraScreen::OnElementUnlock.Add([&] { ++heard; });
    InfiniteRVScreen::OnRVTaken.Add([&] { ++heard; });
    InfiniteRVScreen::OnUnlock.Add([&] { ++heard; });

    Relaunch();

    EXPECT_FALSE(R::restartLevel);
    EXPECT_FALSE(R::CanSelectSkinWithoutRV);
    EXPECT_TRUE(R::restartLevelSL.listLevels.empty());
    EXPECT_EQ(R::restartLevelSwipe, 0);
    EXPECT_EQ(Settings::currentPackID, "");
    EXPECT_EQ(Settings::currentLevelID, 0);
    EXPECT_EQ(Settings::superLevelStringsUsableThisRound, nullptr);
    EXPECT_EQ(Settings::levelsWithoutBonusCubeInARow, 0);
    // The three flags share one check, so a failure here means that at least one of them was kept.
    EXPECT_FALSE(Settings::clickedHomeAfterWinningLevel || Settings::showSkinMenuFromStart ||
                 Settings::showBoardMenuFromStart);
    EXPECT_THAT(Settings::usableSwipeLevels, IsEmpty());
    EXPECT_FALSE(RemoteConfigLoader::CoinSystem.IsEnabled || RemoteConfigLoader::LevelPack.IsEnabled);
    EXPECT_EQ(Localization::forcedLanguage, "");
    EXPECT_EQ(SagaMapEventManager::CurrentSagaMapEvent, nullptr);
    EXPECT_TRUE(CalmoraButton::_firstSession);
#ifdef HUESLIDE_CHEATS
    EXPECT_FALSE(CheatsManager::_initialized);
#endif
    EXPECT_THAT(BoardSkinGenerator::m_BoardSkinElements, IsEmpty());
    EXPECT_THAT(CubeShooterManager::LastLevelColors, IsEmpty());
    EXPECT_TRUE(CubeShooterButton::_firstSession);
    EXPECT_EQ(Leaderboard::Shipped()->currentPlayerRank, 0);

    // Raises the same eleven events that got a handler above. The counter then tells how many of
    // them kept it, though not which.
    R::OnGameEnd.Invoke(true);
    // This event is reached through Watched on a fresh object and not by invoking it directly.
    RvOpportunity{}.Watched();
    PlayerTypeTracker::OnFsDisplayed.Invoke(1);
    Localization::languageChanged.Invoke();
    sdk::Debugger::panelVisibilityChanged.Invoke(true);
    SagaMapEventUI::OnSagaMapEventActive.Invoke(nullptr);
    SagaMapEventButton::OnSagaMapEventButtonClicked.Invoke();
    CalmoraSave::OnPaintChanged.Invoke();
    CalmoraScreen::OnElementUnlock.Invoke();
    InfiniteRVScreen::OnRVTaken.Invoke();
    InfiniteRVScreen::OnUnlock.Invoke();
    EXPECT_EQ(heard, 0) << "a handler of the last run was kept";
}

}  // namespace
}  // namespace test
