/*
 * Plays swipe missions in their real scene and checks what surrounds the board: saved progress,
 * events, rewards, restarts, the next mission, boss levels, boosters and the refusal of broken
 * files. A case writes saves and mission lists first, loads the scene, swipes until the outcome is
 * reached and waits for the matching screen. Progress in missions is kept apart from progress in
 * levels, except on a boss level. The restart flag outlives a scene load, so several cases check
 * who clears it.
 */
#include <nlohmann/json.hpp>

#include "game/boosters/PowerupPanel.h"
#include "game/modes/LevelManagerSwipe.h"
#include "game/modes/LevelSwipe.h"
#include "game/modes/UIManagerSwipe.h"
#include "game/root/R.h"
#include "game/rules/StarRules.h"
#include "tests/support/GameTest.h"
#include "tests/support/SwipeMissionArt.h"

namespace test {
namespace {

using sdk::Properties;
using sdk::Property;

/// No side takes the cubes' colour, so that the mission cannot be won.
const SwipeMissionArt kHopeless{
    {"a.....", "......", "......", "......", "......", "......"}, "BBBB", 0, {5}, 1};

class SwipeMode : public GameTest {
protected:
    void LoadMission() {
        // The configuration is handed over before the scene loads, so that the scene is built with
        // the flags a case has just set.
        RemoteConfigLoader::Use(config);
        LoadScene("MainSwipe");
    }
    static UIManagerSwipe& hud() { return dynamic_cast<UIManagerSwipe&>(ui()); }
    static std::string MissionName() { return board().gameObject()->name; }
    /// Restarts the mission from the in-game panel and waits for its new board.
    void RestartDuringPlay() {
        // The reference turns null once the old board is destroyed. Waiting for that first keeps
        // the old level from being taken for the new one.
        const Ref<Level> old = &board();
        ui().ClickButtonRestartDuringGame();
        ASSERT_TRUE(
            StepUntil([&] { return !old && R::get && R::get->levelManager && R::get->levelManager->level; }));
    }
    static Properties Finished(bool completed, float score, const std::string& level) {
        return {{"completed", completed}, {"score", score}, {"level", level}};
    }
    /// Spends the budget of a mission that cannot be won, and declines the moves offered for it.
    void LoseMission() {
        PlayMission(*this, kHopeless, {0, 0});
        StepUntil(IsReadyForASwipe);
        // One move for three stars gives a budget of 3, so these three swipes spend it exactly.
        for (const char move : std::string("RLR")) {
            StepUntil(IsReadyForASwipe);
            Swipe(std::string(1, move));
        }
        ASSERT_TRUE(StepUntilShown(ui().popupMoreMoves->gameObject()));
        // Game over follows only once the offered moves have been turned down.
        ui().popupMoreMoves->ClickButtonNo();
        ASSERT_TRUE(StepUntilShown(ui().menuGameOver));
    }
    /// Writes a list of the first `count` authored missions.
    void KeepMissions(int count) {
        std::string names;
        // Pads single digits with a zero, so a count of 2 gives "S01", "S02".
        for (int i = 1; i <= count; ++i)
            names += Concat(i > 1 ? ", " : "", "\"S", i < 10 ? "0" : "", i, "\"");
        temp.Write("SwipeMissions.json",
                   Concat(R"({"percentageOfGridToRespawn": 2, "minPercentageOfGridFilled": 30, "levels": [)",
                          names, "]}"));
    }
};

TEST_F(SwipeMode, AMissionIsPlayedToItsWinThroughSwipes) {
    LoadMission();
    EXPECT_EQ(MissionName(), "S01");
    // Read before playing, because the win adds the moves left to the bank.
    const int bank = root().m_Bank;
    ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; }));
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    // The mission counter goes from 0 to 1. The finish event below carries the number after that
    // step, 90001, while the start event has 90000.
    EXPECT_EQ(Prefs::GetInt("SwipeLevel"), 1);
    EXPECT_FALSE(Prefs::HasKey("LastLevelFinished")) << "a mission is not a level";
    const int moves = manager().moveCount;
    // The expected score is worked out from the moves really made, since the number of swipes
    // depends on how the mission went.
    EXPECT_EQ(ui().score,
              SwipeStarsForMoves(moves, board().nbMoves3Star, swipe::TwoStarMoves(board().nbMoves3Star)));
    EXPECT_EQ(root().m_Bank, bank + manager().MovesLeft());
    EXPECT_EQ(Events("game_started").front().at("level"), Property("90000"));
    EXPECT_EQ(Events("game_finished").back(),
              Finished(true, static_cast<float>(manager().MovesLeft()), "90001"));
    EXPECT_EQ(hud().levelSucceededText->text, "Mission succeeded");
    EXPECT_EQ(hud().newMissionText->text, "Next mission");
    EXPECT_FALSE(IsShown(ui().buttonNext));
}

TEST_F(SwipeMode, ALostMissionShowsTheSameFigureEveryTime) {
    Prefs::SetInt("LastLevelFinished", 17);
    std::string figure;
    for (int loss = 0; loss < 2; ++loss) {
        LoseMission();
        const std::string percent = ui().textPercentPlayerWon->text;
        // The percent sign is cut off before parsing. Text that is no number becomes 0, which
        // falls outside 85 to 97 and fails the check.
        const int value = ParseInt(percent.substr(0, percent.size() - 1)).value_or(0);
        EXPECT_TRUE(value >= 85 && value <= 97) << percent;
        EXPECT_EQ(percent.back(), '%');
        // The first loss has nothing to compare with; the second must repeat its figure.
        if (loss > 0) {
            EXPECT_EQ(percent, figure);
        }
        figure = percent;
        // A loss does not advance the mission counter, so both events carry 90000.
        EXPECT_EQ(Events("game_finished").back(), Finished(false, 0, "90000"));
    }
    EXPECT_EQ(ui().gameOverMenuReason->text, "Mission failed");
    EXPECT_FALSE(IsShown(ui().betterThanGO));
    EXPECT_EQ(Prefs::GetInt("SwipeLevel"), 0);
}

TEST_F(SwipeMode, TheSwipeLevelPicksTheMissionAndARestartKeepsIt) {
    KeepMissions(5);
    // The list wraps round: 7 modulo 5 is 2, the third entry, S03. With 8 it is 3, the fourth,
    // S04.
    Prefs::SetInt("SwipeLevel", 7);
    LoadMission();
    EXPECT_EQ(MissionName(), "S03");
    // The counter changes while S03 is being played, so a restart that read it again would load
    // S04.
    Prefs::SetInt("SwipeLevel", 8);
    RestartDuringPlay();
    EXPECT_EQ(MissionName(), "S03") << "a restart plays the same mission";

    // Any other way in plays the mission that the swipe level is on, whatever replay was left asked for.
    R::restartLevel = true;
    // Past the level that announces the missions, whose popup would cover the map.
    Prefs::SetInt("LastLevelFinished", 20);
    // 10:20:30 plus the two hours of local offset is 12:20:30, saved below as 44430 seconds.
    clock.utc += std::chrono::hours(10) + std::chrono::minutes(20) + std::chrono::seconds(30);
    clock.localOffset = std::chrono::hours(2);
    RemoteConfigLoader::Use(config);
    LoadScene("MapMenu");
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap("MissionButton"));
    Step();
    EXPECT_EQ(MissionName(), "S04");
    EXPECT_FALSE(R::restartLevel);
    EXPECT_EQ(Prefs::GetInt("LastTimeSwipeStarted"), 12 * 3600 + 20 * 60 + 30);

    config.LevelPack.IsEnabled = true;
    LoadMission();
    EXPECT_EQ(MissionName(), "S04") << "the pack flag changes nothing";
    EXPECT_EQ(manager().nbMaxMoves, 3 * board().nbMoves3Star);
}

TEST_F(SwipeMode, TheNextMissionCostsAVideoAndFollowsTheOneWon) {
    KeepMissions(3);
    LoadMission();
    // The restart leaves its flag set through the win, so going on to the next mission has to
    // clear it or S01 would be played again.
    RestartDuringPlay();
    ASSERT_TRUE(R::restartLevel);
    ASSERT_EQ(MissionName(), "S01");
    ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; }));
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    EXPECT_TRUE(hud().buttonNextSwipe->button->interactable);

    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Decline;
    hud().ClickButtonNextSwipe();
    StepSeconds(1);
    EXPECT_TRUE(IsShown(ui().menuWin)) << "a video not watched leaves the win screen";
    // No start time is saved for a mission loaded directly, so the key would exist by now only if
    // the declined video had started one.
    EXPECT_FALSE(Prefs::HasKey("LastTimeSwipeStarted"));

    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Watch;
    hud().ClickButtonNextSwipe();
    // The scene is replaced during this wait, so the root and its manager are checked before the
    // board's name is read.
    ASSERT_TRUE(
        StepUntil([] { return R::get && R::get->levelManager && board().gameObject()->name == "S02"; }));
    EXPECT_THAT(adRequests, Contains("RV_NextSwipe"));
    EXPECT_FALSE(R::restartLevel);
    EXPECT_TRUE(Prefs::HasKey("LastTimeSwipeStarted"));
}

TEST_F(SwipeMode, TheNextMissionStaysLockedWithoutAVideoWhenTheScreenOpens) {
    LoadMission();
    // No video is ready as the win screen opens, and one becomes available only afterwards. The
    // lock is settled at the opening and does not lift later.
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::NotReady;
    ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; }));
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Watch;
    StepSeconds(1);
    EXPECT_TRUE(IsShown(hud().buttonNextSwipe->backgroundLocked));
}

TEST_F(SwipeMode, ABossLevelPlayedAsAMissionCountsAsALevel) {
    config.BossSwipeConfig.IsEnabled = true;
    RemoteConfigLoader::Use(config);
    // The second boss level is used, and the assertion makes sure that swipe missions are already
    // unlocked there.
    const int bossLevel = 2 * settings->bigLevelsEveryXLevels;
    ASSERT_GE(bossLevel, settings->levelUnlockSwipe);
    // One level short of the boss, so that the play button leads straight to it.
    Prefs::SetInt("LastLevelFinished", bossLevel - 1);
    LoadScene("MapMenu");
    EXPECT_EQ(GameObject::Find("MissionButton"), nullptr) << "no free mission beside boss missions";
    ASSERT_TRUE(Tap("PlayButton"));
    Step();
    ASSERT_EQ(root().mode, Mode::SWIPE);

    ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; }));
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    EXPECT_EQ(ui().score, 0);
    // This win advances the level counter and reports the plain level number, unlike a free
    // mission with its numbers from 90000.
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), bossLevel);
    EXPECT_EQ(Events("game_finished").back().at("level"), Property(std::to_string(bossLevel)));
    EXPECT_TRUE(IsShown(ui().buttonNext));
    EXPECT_TRUE(IsShown(hud().buttonHomeWin));
    EXPECT_FALSE(IsShown(hud().buttonNextSwipe));
}

TEST_F(SwipeMode, BoostersServeOnAMissionAsOnALevel) {
    config.BoostersConfig.IsEnabled = true;
    Prefs::SetInt("TutoBoosterShown", 1);
    Prefs::SetInt("LastLevelFinished", 40);
    Prefs::SetString("Powerup0", "MovesUp");
    LoadMission();
    ASSERT_TRUE(ui().powerupPanel && IsShown(ui().powerupPanel));
    // Read before the tap. The booster lowers the moves counted by 5, so a count of 0 becomes -5
    // and the moves left rise while the limit stays at three times the three-star figure.
    const int movesLeft = manager().MovesLeft();
    Tap(Vec2(ui().powerupPanel->listButtons.at(0)->transform()->position()));
    EXPECT_EQ(manager().MovesLeft(), movesLeft + 5);
    EXPECT_EQ(manager().nbMaxMoves, 3 * board().nbMoves3Star) << "given moves lower the count instead";
    // The booster is used up, so its slot is emptied.
    EXPECT_EQ(Prefs::GetString("Powerup0"), "");
    ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; }));
}

TEST_F(SwipeMode, ABrokenMissionIsRefusedWithItsName) {
    auto small = nlohmann::json::parse(SwipeMissionArt{{"a"}}.ToJson());
    nlohmann::json narrower = nlohmann::json::array();
    // The drawing is one cell wide plus two on either side, five columns in all. Dropping the
    // cells at x 4 makes them agree with the width of 4 set below, so that the width is what gets
    // reported.
    for (const nlohmann::json& cell : small["cells"]) {
        if (cell["x"] != 4) narrower.push_back(cell);
    }
    small["cells"] = narrower;
    small["gridWidth"] = 4;
    temp.Write("SwipeLevels/Tiny.json", small.dump());
    EXPECT_EQ(SwipeTemplate::Load("Tiny"), nullptr);
    TakeError("Tiny.json: gridWidth: must be at least 5");

    auto few = nlohmann::json::parse(SwipeMissionArt{{"a.."}}.ToJson());
    // Removes the fourth template, which leaves three for four colours.
    few["cubePrefabs"].erase(3);
    temp.Write("SwipeLevels/Three.json", few.dump());
    EXPECT_EQ(SwipeTemplate::Load("Three"), nullptr);
    TakeError("Three.json: cubePrefabs: needs a cube template for each of the four colours");

    auto negative = nlohmann::json::parse(SwipeMissionArt{{"a.."}}.ToJson());
    negative["cube2Needed"] = -1;
    temp.Write("SwipeLevels/Negative.json", negative.dump());
    EXPECT_EQ(SwipeTemplate::Load("Negative"), nullptr);
    TakeError("Negative.json: cube2Needed");

    // A list naming a mission that is not there leaves the mode with nothing to play, and says so.
    temp.Write("SwipeMissions.json", R"({"percentageOfGridToRespawn": 2, "minPercentageOfGridFilled": 30,
                                         "levels": ["S01", "Nowhere"]})");
    // S01 is in the list and can be loaded, yet one unknown name makes the whole list unusable.
    // The errors follow from cause to effect: the missing name, the empty mode, then no board.
    LoadMission();
    TakeError("there is no swipe mission named \"Nowhere\"");
    TakeError("The swipe mode has no missions to play");
    TakeError("no board that can be played");
}

}  // namespace
}  // namespace test
