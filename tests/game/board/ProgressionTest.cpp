/*
 * Follows a player's progress from level to level: which boards are chosen, how many moves they
 * allow, and what opens when a level starts. Most tests replace the shipped lists by a small set
 * with telling names, set the number of finished levels, load the scene and read back the boards.
 * The choice depends on state that outlives a scene, such as stored preferences, the restart flag,
 * the pools' turns and the random seed, so the order of loads matters. The budget test works on
 * plain values without a scene.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/board/BoardPrefab.h"
#include "game/board/LevelPacksManager.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/scenes/Scenes.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Names = std::vector<std::string>;

class Progression : public GameTest {
protected:
    void SetUp() override { UseSmallLists(); }

    /// Five designed levels, then three pools of four boards, named by pool: A0 to C3.
    void UseSmallLists() {
        levels() = {.bigLevelsPoolString = {{AddBoard("Big", kOneMoveBoard)}}};
        for (int i = 0; i < 5; ++i)
            levels().superLevelsData.push_back({{AddBoard(Concat("Designed", i), kOneMoveBoard)}});
        for (const char pool : {'A', 'B', 'C'}) {
            Names& names = levels().levelsPoolString.emplace_back().listLevels;
            // Each pool board has a three-star count of 3, and its index 0 to 3 serves as its
            // difficulty, so sums and maxima can be told apart.
            for (int i = 0; i < 4; ++i) names.push_back(AddBoard(Concat(pool, i), {{"a.A"}, 3, i}));
        }
        // Level n after the five designed ones gets 2 + (n - 5) / 10 boards, rounded down and
        // capped at 4: level 14 has two, level 15 three, and level 81 would have nine but gets
        // four.
        difficulty() = {.levelsPerSuperlevel = 2,
                        .plusOneLevelPerSuperlevelEveryXLevels = 10,
                        .maxLevelsPerSuperlevel = 4};
        settings->bigLevelsEveryXLevels = 20;
    }
};

TEST_F(Progression, LevelsGrowAndTakeTheirTurnsAsBossStarAndZone) {
    struct Case {
        int finished;
        std::size_t boards;
        bool isBoss;
        int starCubes, zone;
    };
    EXPECT_THAT(BoardsAfter(2), ElementsAre("Designed2"));
    // The first field counts finished levels, so 24 means playing level 25, the first boss, twenty
    // levels after the designed ones. Other fifth levels carry three star cubes. Zones change
    // every five levels and start over after four: 25 / 5 = 5 leads back to zone 1.
    for (const Case c : {Case{4, 1, false, 3, 0},
                         {5, 2, false, 0, 1},
                         {13, 2, false, 0, 2},
                         {14, 3, false, 3, 2},
                         {24, 1, true, 0, 0},
                         {25, 4, false, 0, 1},
                         {80, 4, false, 0, 0}}) {
        SCOPED_TRACE(c.finished);
        EXPECT_EQ(BoardsAfter(c.finished).size(), c.boards);
        EXPECT_EQ(manager().currentSuperLevel.isBoss, c.isBoss);
        EXPECT_EQ(board().amountOfStarCubes, c.starCubes);
        EXPECT_EQ(board().levelMats,
                  c.isBoss ? manager().listBossMats : manager().listZoneColors[c.zone].listMats);
    }
}

TEST_F(Progression, EveryPoolIsPlayedOnceARoundAndASeedRepeatsTheRun) {
    const auto playRun = [&](int seed) {
        // The pools' turns outlive a scene, so each run starts from a fresh launch and rebuilds
        // the lists before seeding.
        Relaunch();
        UseSmallLists();
        Random::InitState(seed);
        std::vector<Names> run;
        for (int finished = 5; finished < 11; ++finished) {
            run.push_back(BoardsAfter(finished));
            // A boss played in between must not use up a pool's turn.
            BoardsAfter(24);
        }
        return run;
    };
    const std::vector<Names> run = playRun(1);
    for (const int first : {0, 3}) {
        // The first letter of a board's name is its pool, so three levels in a row have to show
        // three different letters.
        EXPECT_THAT((std::set{run[first][0][0], run[first + 1][0][0], run[first + 2][0][0]}),
                    ElementsAre('A', 'B', 'C'));
    }
    for (const Names& level : run) EXPECT_TRUE(level[0][0] == level[1][0] && level[0] != level[1]);
    EXPECT_EQ(playRun(1), run);
    EXPECT_NE(playRun(2), run);
}

TEST_F(Progression, APoolThatIsTooSmallRepeatsAfterFiftyRedrawsInAll) {
    Random::InitState(3);
    EXPECT_THAT(DrawBoardNames({{"Only"}}, 3), ElementsAre("Only", "Only", "Only"));
    const float next = Random::value();
    Random::InitState(3);
    // Three draws plus fifty redraws shared between them consume 53 random values. If each draw
    // had fifty of its own, the next value would differ.
    for (int draw = 0; draw < 3 + 50; ++draw) Random::value();
    EXPECT_EQ(Random::value(), next);
}

TEST_F(Progression, ARestartReplaysTheSameRandomLevel) {
    const Names played = BoardsAfter(25);
    // Four boards of 3 moves give 12. The difficulty is the highest of 0, 1, 2 and 3, not their
    // sum of 6 or their mean of 1.5.
    EXPECT_EQ(std::pair(manager().nbMoves3Star, manager().currentSuperLevel.difficulty), std::pair(12, 3.0f));
    ASSERT_TRUE(Tap("RestartDuringGame"));
    EXPECT_EQ(R::restartLevelSL.listLevels.size(), 4u);
    // The flag serves one load: the first replays the stored boards, and the next draws new ones.
    R::restartLevel = true;
    EXPECT_EQ(BoardsAfter(25), played);
    EXPECT_NE(BoardsAfter(25), played);

    // A designed level is read from its list and leaves the flag set.
    R::restartLevel = true;
    EXPECT_THAT(BoardsAfter(1), ElementsAre("Designed1"));
    EXPECT_TRUE(R::restartLevel);
}

TEST_F(Progression, AnExperimentsListsReplaceEntriesButNotTheDesignedCount) {
    LevelsSettings experiment = levels();
    // Nine entries, but the designed count stays at five: level 5 comes from the experiment, while
    // level 6 is already drawn from the pools and has two boards.
    experiment.superLevelsData.assign(9, {{"C3"}});
    settings->levelsSettings["Experiment"] = experiment;
    config.DifficultySettingsConfig.levels = "Experiment";
    EXPECT_THAT(BoardsAfter(0), ElementsAre("Designed0"));
    config.DifficultySettingsConfig.IsEnabled = true;
    EXPECT_THAT(BoardsAfter(4), ElementsAre("C3"));
    EXPECT_EQ(BoardsAfter(5).size(), 2u);
    // An unknown name falls back to the ordinary lists.
    config.DifficultySettingsConfig.levels = "Unknown";
    EXPECT_THAT(BoardsAfter(0), ElementsAre("Designed0"));
}

TEST_F(Progression, ABrokenBoardIsSkippedAndALevelOfThemReplaced) {
    temp.Write("Levels/Broken.json", "{}");
    levels().superLevelsData[0].listLevels = {"Broken", "A1"};
    levels().superLevelsData[1].listLevels = {"Broken"};
    EXPECT_THAT(BoardsAfter(0), ElementsAre("A1"));
    // With nothing left to play, the designed level gives way to a drawn one, recognisable by its
    // two boards.
    EXPECT_EQ(BoardsAfter(1).size(), 2u);

    levels().levelsPoolString = {{{"Broken"}}};
    // The pools' turns were built from the old lists and have to be forgotten before the new pool
    // counts.
    ReloadSceneSettings::Reset();
    EXPECT_THAT(BoardsAfter(1), IsEmpty());
    // With no board loaded, neither a flick nor the buttons may have any effect.
    Flick(Direction::Up);
    for (const char* button : {"StartButton", "RestartDuringGame"}) EXPECT_FALSE(Tap(button));
    TakeError("Broken.json: gridWidth");
    TakeError("no board that can be played");
}

TEST_F(Progression, ABoardPlacedByHandIsTheWholeLevel) {
    SceneManager::Register("Main", [this] {
        BuildMainScene(settings);
        InstantiateBoard(BoardArt{{"a.A"}, 7}.ToTemplate(), FindObjectOfType<LevelManager>()->transform());
    });
    // By count this would be a drawn level of four boards and 12 moves; the single placed board
    // with its 7 takes its place.
    BoardsAfter(25);
    EXPECT_TRUE(manager().IsLastLevel());
    EXPECT_EQ(manager().nbMoves3Star, 7);
}

TEST(Budgets, FollowTheTierAndTheKindOfLevel) {
    const DifficultySettings table{10, 20, 1.0f, 1.0f, 0.9f, 1.5f, 0.9f, 1.15f};
    // The budget, then the counts for three, two and one star.
    const std::tuple<int, bool, MoveBudget> cases[] = {
        {9, false, {30, 20, 26, 23}}, {10, false, {18, 20, 20, 20}}, {20, false, {23, 20, 22, 21}},
        {9, true, {21, 20, 20, 20}},  {19, true, {21, 20, 20, 20}},  {20, true, {18, 20, 20, 20}},
    };
    for (const auto& [level, isBoss, budget] : cases)
        EXPECT_EQ(MoveBudget::ForLevel(20, level, isBoss, table), budget) << level;
    // As a float 1.4 is slightly too small, and cutting off the product in double precision would
    // give 6 instead of 7.
    EXPECT_EQ(MoveBudget::ForLevel(5, 0, false, {.multiplierLevel3 = 1.4f}).nbMaxMoves, 7);
    // In a pack the star counts are one, two and three times the base and do not depend on the
    // budget.
    EXPECT_EQ(MoveBudget::ForPackLevel(20, false, 1.5f), (MoveBudget{30, 20, 40, 60}));
    EXPECT_EQ(MoveBudget::ForPackLevel(20, true, 1).nbMaxMoves, 21);
}

TEST_F(Progression, AHarderEventTakesTheSpareMovesExceptFromABoss) {
    const auto harder = std::make_shared<SMEvent_Harder>();
    harder->IsHarderLevelActive = true;
    SagaMapEventManager::CurrentSagaMapEvent = harder;
    Play(kOneMoveBoard);
    EXPECT_EQ(MoveBudget(manager()), (MoveBudget{10, 10, 10, 10}));
    Play({kOneMoveBoard}, true);
    EXPECT_EQ(manager().nbMaxMoves, 20);
}

TEST_F(Progression, PackProgressIsRebuiltFromTheStoredStars) {
    config.LevelPack.IsEnabled = true;
    const std::string second = settings->levelPacks[1].ID;
    // A pack that no longer exists falls back to the first level of the first pack, whatever level
    // number was stored with it.
    ReloadSceneSettings::currentPackID = "Removed";
    ReloadSceneSettings::currentLevelID = 4;
    EXPECT_EQ(BoardsAfter(50), settings->levelPacks[0].listSuperLevels[0].listLevels);
    EXPECT_TRUE(log.Contains("\"Removed\"; playing the first pack"));
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 0);

    // A stored entry counts as finished even with zero stars. Ten levels in the first pack put
    // index 3 of the second at number 13, counted from zero, which makes 14 finished.
    Prefs::SetInt("StarsForLevel-" + second + "-3", 0);
    LoadMain();
    EXPECT_EQ(root().lastLevelFinished, 14);
    EXPECT_EQ(root().levelPacksManager->GetLevelNumber(second, 3), 13);
    EXPECT_EQ(root().levelPacksManager->GetPackNumber("Removed"), 0);
}

TEST_F(Progression, TheNextBoardDropsInBeforeInputReturns) {
    Prefs::SetInt("LastLevelFinished", 11);
    for (const bool withAd : {false, true}) {
        config.SubLevelAdsConfig.IsEnabled = withAd;
        Play({kOneMoveBoard, {{"b.B", "b.B", "b.B"}}});
        const Level* first = &board();
        Swipe("R");
        EXPECT_EQ(FramesUntil([&] { return &board() != first; }), 9 + 12);
        // The new cubes have to be hidden in the frame that swaps the boards, or they would flash
        // up before dropping in.
        EXPECT_TRUE(!IsShown(first) && board().listCubes[0]->transform()->localScale == Vec3(0));

        // 0.85 s, then three groups and 0.45 s, or five diagonals and 0.35 s.
        EXPECT_EQ(FramesUntil([] { return controls().isOn; }), 51 + 36);
        for (const Cube* cube : board().listCubes)
            EXPECT_THAT(cube->transform()->localPosition(), IsNear(Vec3(0, 0.6f, cube->y)));
        EXPECT_EQ(adRequests, withAd ? Names{"FS_NextLevel"} : Names{});
        // Moves add up over the boards of a level; the change of board does not reset them.
        EXPECT_EQ(manager().moveCount, 1);
    }
}

TEST_F(Progression, ATutorialOpensWhereItsMechanicIsIntroducedOrRetried) {
    settings->levelFirstIceCube = "Designed1";
    settings->levelFirstCountdownCube = "Designed2";
    levels().superLevelsData[3].listLevels.push_back(AddBoard("Later_ICE_CD", kOneMoveBoard));
    settings->firstLevelWithPowerups = 5;
    config.BoostersConfig.IsEnabled = true;
    // The tags in "Later_ICE_CD" open both tutorials on a retry but not on a first visit. The
    // booster tutorial opens once, so the second visit to the same level shows nothing.
    const std::tuple<int, bool, const char*> cases[] = {
        {0, true, ""},  {1, false, "ice "},          {2, false, "countdown "},
        {3, false, ""}, {3, true, "ice countdown "}, {4, false, "booster"},
        {4, false, ""}};
    for (const auto& [finished, retried, expected] : cases) {
        R::restartLevel = retried;
        BoardsAfter(finished);
        EXPECT_EQ(Concat(IsShown(ui().tutoIceCubePopup) ? "ice " : "",
                         IsShown(ui().tutoCountdownPopup) ? "countdown " : "",
                         IsShown(ui().tutoBoosterPopup) ? "booster" : ""),
                  expected)
            << finished;
    }
}

TEST_F(Progression, APackLevelOpensTheTutorialOfTheBoardItIntroduces) {
    config.LevelPack.IsEnabled = true;
    LevelPackData& pack = settings->levelPacks[0];
    ReloadSceneSettings::currentPackID = pack.ID;
    ReloadSceneSettings::currentLevelID = 2;
    pack.listSuperLevels[2] = {{AddBoard("PackFirstIce", kOneMoveBoard)}};
    pack.listSuperLevels[3] = {{AddBoard("PackFirstCountdown", kOneMoveBoard)}};
    settings->levelFirstIceCube = "PackFirstIce";
    settings->levelFirstCountdownCube = "PackFirstCountdown";
    for (const bool ice : {true, false}) {
        LoadMain();
        EXPECT_EQ(std::pair(IsShown(ui().tutoIceCubePopup), IsShown(ui().tutoCountdownPopup)),
                  std::pair(ice, !ice));
        // The next pass loads the pack's following level, where the countdown board stands.
        ++ReloadSceneSettings::currentLevelID;
    }
}

TEST_F(Progression, TheBoosterOfferTakesTheTutorialsTurnOnlyWhenTheSceneCanShowIt) {
    config.PermanentBoosters.IsEnabled = true;
    settings->firstLevelWithPowerups = 0;
    settings->levelFirstIceCube = "Designed3";
    Prefs::SetInt("LevelsBeforePackPopup", 5);
    BoardsAfter(3);
    EXPECT_TRUE(IsShown(ui().startLevelPowerupPopup));
    EXPECT_FALSE(IsShown(ui().tutoIceCubePopup));
    EXPECT_EQ(Prefs::GetInt("LevelsBeforePackPopup"), 0);

    // Without a popup to show, the offer reports false so that tutorials may open, yet the counter
    // starts over just as if it had been shown.
    ui().startLevelPowerupPopup = {};
    Prefs::SetInt("LevelsBeforePackPopup", 5);
    EXPECT_FALSE(manager().CheckForPackPurchasePopup())
        << "a scene without the offer leaves the tutorials be";
    EXPECT_EQ(Prefs::GetInt("LevelsBeforePackPopup"), 0);
}

TEST_F(Progression, AStartThatOpensTheBoosterOfferOpensNoTutorial) {
    struct OfferSpy : RWBoostersPopup {
        void Init() override {}
        void Show(const std::string&, bool) override { ++shown; }
        int shown = 0;
    };
    config.PermanentBoosters.IsEnabled = config.BoostersConfig.IsEnabled = true;
    settings->firstLevelWithPowerups = 0;
    settings->levelFirstIceCube = settings->levelFirstCountdownCube = "Designed3";
    BoardsAfter(3);
    // Loading builds the popups anew, so the spy goes in after the load.
    auto* offer = GameObject::Create("Offer", ui().transform())->AddComponent<OfferSpy>();
    ui().startLevelPowerupPopup = offer;
    const auto tutorials = [] {
        return Concat(IsShown(ui().tutoIceCubePopup) ? "ice " : "",
                      IsShown(ui().tutoCountdownPopup) ? "countdown " : "",
                      IsShown(ui().tutoBoosterPopup) ? "booster" : "");
    };
    // Five ordinary starts since the last offer make the next one due.
    for (const auto& [since, offered, shown] :
         {std::tuple(5, 1, ""), std::tuple(0, 1, "ice countdown booster")}) {
        Prefs::SetInt("LevelsBeforePackPopup", since);
        Prefs::SetInt("TutoBoosterShown", 0);
        ui().SortInit();
        EXPECT_EQ(offer->shown, offered) << since;
        EXPECT_EQ(tutorials(), shown) << since;
        // The start with the offer leaves the booster tutorial unspent, and it is marked as seen
        // when it really opens.
        EXPECT_EQ(Prefs::GetInt("TutoBoosterShown"), offered == 1 && since == 0) << since;
    }
    // The booster tutorial is seen once: the next start that would show it does not.
    ui().SortInit();
    EXPECT_EQ(tutorials(), "ice countdown ");
}

TEST_F(Progression, TheBoosterOfferComesEverySixthStartAndWhenItIsNeeded) {
    struct OfferSpy : RWBoostersPopup {
        void Show(const std::string&, bool) override { ++shown; }
        int shown = 0;
    };
    config.PermanentBoosters.IsEnabled = true;
    settings->firstLevelWithPowerups = 0;
    BoardsAfter(1);
    auto* offer = ui().gameObject()->AddComponent<OfferSpy>();
    ui().startLevelPowerupPopup = offer;
    std::string offers;
    // Loading the level above was the first start, so the fifth call here is the sixth start and
    // makes the offer.
    for (int start = 0; start < 7; ++start) offers += manager().CheckForPackPurchasePopup() ? '!' : '.';
    EXPECT_EQ(offers, "....!..");
    // A retry and a level of difficulty 6 each bring the offer early, which with the regular one
    // makes three.
    R::restartLevel = true;
    EXPECT_TRUE(manager().CheckForPackPurchasePopup());
    R::restartLevel = false;
    manager().currentSuperLevel.difficulty = 6;
    EXPECT_TRUE(manager().CheckForPackPurchasePopup());
    EXPECT_EQ(offer->shown, 3);
}

}  // namespace
}  // namespace test
