/*
 * Checks the central game object from wiring to winning: which managers it starts in each mode,
 * what it stores and restores, how it places the camera, and how stars are counted. The wiring
 * test swaps the managers for spies that append to one shared string, so the order of the calls
 * can be compared as text. The other tests run the real scenes, change preferences, settings or
 * configuration before a load, and read back the stored keys, the live fields and the recorded
 * events.
 */
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/board/BoardPrefab.h"
#include "game/boosters/PowerupManager.h"
#include "game/modes/LevelSwipe.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"
#include "game/screens/MainMenu.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using sdk::Properties;

// The spies write here because the scene builder creates them out of the test's reach. It has to
// be cleared before each load, or the steps of earlier cases would be compared too.
std::string wiring;

// Both entry points put a real board in place. The word "packs" is written only if
// LastLevelFinished is already stored; the preceding case deletes all preferences, so the key has
// to be written again before InitForPacks runs.
struct LevelManagerSpy : LevelManager {
    void Init() override { Create("level "); }
    void InitForPacks() override {
        Create(Prefs::HasKey("LastLevelFinished") ? "packs packLevel " : "packLevel ");
    }
    void Create(const char* step) {
        wiring += step;
        level = InstantiateBoard(kOneMoveBoard.ToTemplate(), transform());
    }
};

// Reads the state of the controls at the moment of the call, so "controls powerups" proves that
// they were switched on before the power-ups were initialised.
struct PowerupManagerSpy : PowerupManager {
    void Init() override { wiring += R::get->controls->isOn ? "controls powerups " : "powerups "; }
};

// LateUpdate is emptied because the spied scene adds this manager without building any screens for
// it.
struct UIManagerSpy : UIManager {
    void Init(Mode) override { wiring += "ui "; }
    void LateUpdate() override {}
};

struct MainMenuSpy : MainMenu {
    void Init() override { wiring += "menu "; }
};

class Root : public GameTest {
protected:
    /// Wins the live board as if it had taken `moves`, and returns the stars of the win screen.
    int StarsForWinIn(int moves) {
        // The count has to be in place before Win. The score is read only once the win screen is
        // visible, after the whole win sequence has run.
        manager().moveCount = moves;
        root().Win();
        EXPECT_TRUE(StepUntilShown(ui().menuWin));
        return ui().score;
    }
    static Properties Finished(bool completed, float score, std::string level) {
        return {{"completed", completed}, {"score", score}, {"level", level}};
    }
};

TEST_F(Root, WiresTheManagersOfItsModeInOrder) {
    const std::tuple<Mode, bool, const char*> cases[] = {
        {Mode::SORT, false, "level controls powerups ui "},
        {Mode::SWIPE, false, "level controls powerups ui "},
        {Mode::MAP, false, "menu "},
        {Mode::CUBESHOOTER, false, ""},
        {Mode::SORT, true, "packs packLevel controls powerups ui "},
    };
    for (const auto& [mode, packs, expected] : cases) {
        config.LevelPack.IsEnabled = packs;
        RemoteConfigLoader::Use(config);
        // Each case registers its builder under the same name. The builder holds its own copy of
        // the mode, as it stays registered after the iteration has ended.
        SceneManager::Register("Spied", [this, mode = mode] {
            AddCameraAndLight();
            GameObject* managers = GameObject::Create("Managers");
            managers->AddComponent<LevelManagerSpy>();
            managers->AddComponent<Controller>();
            managers->AddComponent<UIManagerSpy>();
            R* spied = AddRoot(mode, settings);
            spied->powerupManager = managers->AddComponent<PowerupManagerSpy>();
            spied->mainMenu = managers->AddComponent<MainMenuSpy>();
        });
        wiring.clear();
        LoadScene("Spied");
        EXPECT_EQ(wiring, expected);
        // Makes sure that the live root is the one just built, since the checks below depend on
        // its mode.
        ASSERT_EQ(root().mode, mode);

        // Outside of play every change of the cube count is saved at once.
        Prefs::DeleteAll();
        // With the preferences emptied, the key can exist only if this call wrote it. In SORT and
        // SWIPE it does not.
        root().SetCubesCollected(4);
        EXPECT_EQ(Prefs::HasKey("CubesCollected"), mode == Mode::MAP || mode == Mode::CUBESHOOTER);
    }
}

TEST_F(Root, ProgressSurvivesAReloadUnderItsKeys) {
    settings->boardSkins.resize(3);
    LoadMain();
    // The weak view of the old root must be empty after the second load, which proves that the
    // values compared below came from the preferences and not from a surviving object.
    const Ref<R> first = R::get;
    root().AddStars(103);
    // Stars can be taken away too: 103 - 3 leaves the 100 expected under "Bank".
    root().AddStars(-3);
    root().AddCurrency(7, false, 0);
    root().SetCurrentSkin(2);
    root().m_BoardSkinSave.UnlockSkin(2);
    root().SetCurrentBoardSkin(2);
    Prefs::SetInt("SwipeLevel", 6);
    Prefs::SetInt("CubesCollected", 11);
    for (const auto& [key, value] :
         {std::pair{"Bank", 100}, {"Currency", 7}, {"Skin", 2}, {"BoardSkinKey", 2}}) {
        EXPECT_EQ(Prefs::GetInt(key), value) << key;
    }
    // One entry for each of the three board skins, 1 for open and 0 for locked. Skin 0 is open
    // from the start and skin 2 was unlocked above, which leaves index 1 as the only locked one.
    EXPECT_EQ(Prefs::GetString("BoardSkinSaveKey"), R"({"m_SaveState":[1,0,1]})");

    LoadMain();
    ASSERT_TRUE(R::get && !first);
    EXPECT_EQ(std::tuple(root().m_Bank, root().currency, root().currentSkin, root().currentBoardSkin,
                         root().swipeLevel, root().cubesCollected()),
              std::tuple(100, 7, 2, 2, 6, 11));
    EXPECT_THAT(root().m_BoardSkinSave.GetLockedSkinIndexes(), ElementsAre(1));

    // In a debug build the B key opens all board skins.
    platform.isDebugBuild = true;
    Input::PushKey(KeyOf('B'), true);
    Step();
    EXPECT_FALSE(root().m_BoardSkinSave.IsAnySkinLocked());
}

// Skin 2 costs 100 stars, so a bank of 99 is one short, and 99 and -1 are not indexes of any skin.
// In each case skin 0 is used while the stored number stays, so a load never destroys the player's
// data.
TEST_F(Root, IgnoresStoredValuesThatItCannotUseWithoutRewritingThem) {
    for (const auto& [bank, skin] : {std::pair{99, 2}, {9999, 99}, {9999, -1}}) {
        Prefs::SetInt("Bank", bank);
        Prefs::SetInt("Skin", skin);
        LoadMain();
        EXPECT_EQ(root().currentSkin, 0);
        EXPECT_EQ(Prefs::GetInt("Skin"), skin);
    }
    // A negative level and broken JSON are each reported under their key, and play starts at level
    // 1.
    Prefs::SetInt("LastLevelFinished", -4);
    Prefs::SetString("BoardSkinSaveKey", "{broken");
    LoadMain();
    TakeError("LastLevelFinished");
    TakeError("BoardSkinSaveKey");
    EXPECT_EQ(root().CurrentLevel(), 1);
    EXPECT_EQ(Prefs::GetString("BoardSkinSaveKey"), "{broken");
}

// The camera position is the one for width 8 times a factor. A screen of 2400 instead of 1920 at
// the same width gives 2400 / 1920 = 1.25, while the relatively wider 1536 by 2048 stays at 1.
// Boards of width 6 differ by height: 11 rows give 1.0 and 14 rows give 1.15.
TEST_F(Root, FitsTheCameraToTheBoardAndTheScreen) {
    LoadMain();
    const std::tuple<Coord, Coord, float> cases[] = {
        {{8, 8}, {1080, 1920}, 1},     {{8, 8}, {1536, 2048}, 1},    {{6, 14}, {1080, 1920}, 1.15f},
        {{6, 11}, {1080, 1920}, 1.0f}, {{4, 7}, {1080, 1920}, 0.5f}, {{8, 8}, {1080, 2400}, 1.25f},
    };
    for (const auto& [grid, screen, factor] : cases) {
        board().gridWidth = grid.x;
        board().gridHeight = grid.y;
        Screen::SetSize(screen.x, screen.y);
        root().ResetCamera();
        EXPECT_THAT(root().mainCamera->transform()->position(), IsNear(root().cameraPositionFor8 * factor));
    }
}

TEST_F(Root, KnowsTheNextSkinAndTheBossLevels) {
    settings->skins.resize(4);
    settings->bigLevelsEveryXLevels = 20;
    config.ShopRemoteConfig.RVToUnlock = true;
    LoadMain();
    int amount = 0, skin = 0;
    // Skin 3 is due at 150 stars, so 149 leave 1 to go. With 150 there is nothing left to unlock:
    // the call returns false and sets the amount to 0.
    root().AddStars(149);
    EXPECT_TRUE(root().GetAmountOfStarsToUnlockNextSkin(amount, skin) && amount == 1 && skin == 3);
    root().AddStars(1);
    EXPECT_TRUE(!root().GetAmountOfStarsToUnlockNextSkin(amount, skin) && amount == 0);

    // The 150 stars would cover skin 1, yet it stays locked: with RVToUnlock on, a skin has to be
    // unlocked by itself, and that is stored under its own key.
    root().UnlockSkin(2);
    EXPECT_TRUE(root().IsSkinUnlocked(0) && !root().IsSkinUnlocked(1) && root().IsSkinUnlocked(2));
    EXPECT_EQ(Prefs::GetInt("ShopSkinUnlock2"), 1);

    // Within the 30 authored levels only the flag counts, hence id 3. Beyond them every 20th level
    // is a boss: 30 + 20 - 1 = 49 and 30 + 40 - 1 = 69.
    levels().superLevelsData.assign(30, {});
    levels().superLevelsData[3].isBoss = true;
    for (int id = 0; id < 70; ++id)
        EXPECT_EQ(root().CheckIfBossID(id), id == 3 || id == 49 || id == 69) << id;
}

// Win is called twice and the second call must change nothing: the level goes from 11 to 12, not
// 13, and the bank to 20, not 40. The waits add up to 9 + 87 + 30 + 24 = 150 frames, of which 30
// are the delay given to the ad.
TEST_F(Root, TheWinSequenceKeepsItsTimings) {
    Prefs::SetInt("LastLevelFinished", 11);
    ads.delayFrames = 30;
    Play(kOneMoveBoard);
    root().Win();
    root().Win();
    EXPECT_FALSE(controls().isOn);
    // Stored at once, once; the screens before the win screen still count the levels from before it.
    EXPECT_EQ(std::pair(Prefs::GetInt("LastLevelFinished"), Prefs::GetInt("Bank")), std::pair(12, 20));
    EXPECT_EQ(FramesUntil([] { return root().fxWin->activeSelf(); }), 9);
    EXPECT_EQ(FramesUntil([&] { return !adRequests.empty(); }), 87);
    EXPECT_EQ(FramesUntil([] { return !root().isOnInterstitial; }), 30);
    EXPECT_EQ(root().lastLevelFinished, 11);
    EXPECT_EQ(FramesUntil([] { return ui().menuWin->activeSelf(); }), 24);

    EXPECT_THAT(adRequests, ElementsAre("FS_Win"));
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 12);
    EXPECT_EQ(std::pair(root().lastLevelFinished, root().m_Bank), std::pair(12, 20));
    EXPECT_THAT(Events("game_finished"), ElementsAre(Finished(true, 20, "12")));
}

// Each board raises OnGameEnd, but the level, its sound and its events count once. A board is
// worth 20 minus its moves, so two boards of one move each give 19 + 19 = 38.
TEST_F(Root, OnlyTheLastBoardOfASuperLevelWinsIt) {
    Prefs::SetInt("HasSFX", 1);
    Play({kOneMoveBoard, kOneMoveBoard});
    int boardsWon = 0;
    R::OnGameEnd.Add(&root(), [&](bool won) { boardsWon += won; });
    ASSERT_TRUE(PlayToWinScreen());
    EXPECT_EQ(boardsWon, 2);
    EXPECT_EQ(std::pair(CountPlayed("cleared"), CountPlayed("win")), std::pair(1, 1));
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 1);
    EXPECT_EQ(Prefs::GetInt("CubesCollected"), 2);
    EXPECT_THAT(Events("game_started"), ElementsAre(Properties{{"level", std::string("1")}}));
    EXPECT_THAT(Events("game_finished"), ElementsAre(Finished(true, 38, "1")));
}

TEST_F(Root, MainModeStarsGoToMeetingTheCount) {
    // Three stars up to 10 moves, two up to 16.
    for (const auto& [moves, coins, stars] :
         {std::tuple{10, false, 3}, {11, false, 2}, {16, false, 2}, {17, false, 0}, {17, true, 1}}) {
        config.CoinSystem.IsEnabled = coins;
        Play(kOneMoveBoard);
        EXPECT_EQ(StarsForWinIn(moves), stars) << moves;
    }
}

// The limits are the same 10 and 16 as in the main mode, but here they have to be beaten: 9 moves
// earn three stars, 10 only two, and 16 one.
TEST_F(Root, SwipeModeStarsGoToBeatingTheCount) {
    int missions = 0;
    for (const auto& [moves, stars] : {std::pair{9, 3}, {10, 2}, {16, 1}}) {
        Play(kOneMoveBoard);
        SwipeTemplate mission;
        // Copies just the shared level properties of the live board into the mission; the overlay
        // parts are handed over separately below.
        static_cast<LevelProperties&>(mission) = board();
        auto* swipeBoard = board().gameObject()->AddComponent<LevelSwipe>(mission);
        swipeBoard->overlay = board().overlay;
        swipeBoard->overlaySprite = board().overlaySprite;
        manager().level = swipeBoard;
        root().mode = Mode::SWIPE;

        EXPECT_EQ(StarsForWinIn(moves), stars) << moves;
        // Missions are counted under their own key and reported as 90000 plus their number, so the
        // first is "90001". The main progress key is never written.
        EXPECT_EQ(Prefs::GetInt("SwipeLevel"), ++missions);
        EXPECT_EQ(Events("game_finished").back(),
                  Finished(true, 20 - moves, std::to_string(90000 + missions)));
    }
    EXPECT_FALSE(Prefs::HasKey("LastLevelFinished"));
}

// Going from 21 moves to 20, 10 and 20 again stores 0, 2, 3 and still 3, because a worse result
// does not replace a better one. The default of -1 tells a stored zero from a missing key.
TEST_F(Root, APackLevelStoresItsBestStarsEvenNone) {
    config.LevelPack.IsEnabled = true;
    const std::string pack = ReloadSceneSettings::currentPackID = settings->levelPacks[1].ID;
    ReloadSceneSettings::currentLevelID = 2;
    for (const auto& [moves, stored] : {std::pair{21, 0}, {20, 2}, {10, 3}, {20, 3}}) {
        Play(kOneMoveBoard);
        StarsForWinIn(moves);
        EXPECT_EQ(Prefs::GetInt("StarsForLevel-" + pack + "-2", -1), stored) << moves;
    }
    EXPECT_EQ(Events("game_finished").back().at("level"), sdk::Property("Level-" + pack + "-2"));
}

}  // namespace
}  // namespace test
