/*
 * Checks what happens when a player leaves a level: the scene that loads, the lives and levels
 * counted, the ads requested, the reports sent and the flags handed to the next scene. Reach
 * brings a fresh level to the wanted state and then empties the records of events and ads. Leave
 * takes one way out and calls the others on top of it while the first is still under way, so a way
 * that could run twice would show up as an extra ad, report or life. The checks afterwards read
 * the new scene's root together with the stored values.
 */
#include "engine/core/SceneManager.h"
#include "game/root/ReloadSceneSettings.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Properties = sdk::Properties;
using Names = std::vector<std::string>;
/// A button by the name of its object, or the operation that a scene binds.
using Way = std::variant<const char*, void (UIManager::*)()>;

// The state of the level when the way out is taken: untouched, lost through the root, or won with
// a real swipe.
enum class End { Playing, Lost, Won };

// The level is text and counts from one, so with 11 levels finished the report names level 12.
Properties Finished(bool completed, float score, std::string level) {
    return {{"completed", completed}, {"score", score}, {"level", level}};
}

class Leaving : public GameTest {
protected:
    void SetUp() override {
        config.LivesSystemConfig.IsEnabled = true;
        // The delay keeps an ad pending for 20 frames, so the two rounds of extra calls in Leave
        // arrive while it is still awaited.
        ads.delayFrames = 20;
    }
    void Reach(End end, int finished) {
        Prefs::SetInt("LastLevelFinished", finished);
        // Far from the next skin, whose popup would come over the win screen.
        Prefs::SetInt("Bank", 0);
        SetLives(5);
        // Both flags are static and outlive a scene, so what the previous case left in them has to
        // be cleared before the next level starts.
        ReloadSceneSettings::clickedHomeAfterWinningLevel = R::restartLevel = false;
        Play(kOneMoveBoard);
        if (end == End::Lost) root().Lose();
        if (end == End::Won) {
            Swipe("R");
            ASSERT_TRUE(StepUntilShown(ui().menuWin));
        }
        // Cleared last, so that only what the way out itself causes is compared.
        events.clear();
        adRequests.clear();
    }
    /// Takes `way`, then, while it is under way, every way out as if each were tapped twice; returns the
    /// scene that it led to.
    std::string Leave(const Way& way) {
        static constexpr void (UIManager::*kEveryWay[])() = {&UIManager::ClickButtonNext,
                                                             &UIManager::ClickButtonRestartDuringGame,
                                                             &UIManager::ClickButtonRestartAfterLose,
                                                             &UIManager::ClickButtonRestartOnWin,
                                                             &UIManager::ClickButtonContinue,
                                                             &UIManager::ClickButtonSkip,
                                                             &UIManager::ClickButtonHome,
                                                             &UIManager::ClickButtonHomeDuringGame,
                                                             &UIManager::GoToHomeDuringGame,
                                                             &UIManager::SwitchToMainBoard};
        // This reference turns empty when the old root is destroyed, which is how the end of the
        // scene is noticed. The calls below go through it, so that they reach the scene being left
        // and not its successor.
        const Ref<R> left = R::get;
        if (const auto* button = std::get_if<const char*>(&way)) {
            EXPECT_TRUE(Tap(*button)) << *button;
        } else {
            (ui().*std::get<1>(way))();
        }
        // Two rounds with a frame between them stand for the double tap. The loop ends early if
        // the scene has already gone.
        for (int round = 0; round < 2 && left; ++round) {
            for (auto again : kEveryWay) (left->ui.get()->*again)();
            Step();
        }
        EXPECT_TRUE(StepUntil([&] { return !left; }));
        Step();
        return SceneManager::GetActiveScene().name;
    }
};

TEST_F(Leaving, EveryWayOutLoadsItsSceneOnceWithItsAdReportAndReplayFlag) {
    // The level is the number finished afterwards, starting from `finished`, and lives start at 5.
    // A loss has already taken one, so restarting after it still leaves 4, while a restart during
    // play takes one itself. The replay flag is expected where the same level is to be played
    // again, and homeAfterWin where a win leads to the map. Skip and next lead to the map with 11
    // levels finished, but straight into the next level with 4.
    struct Case {
        const char* what;
        End from;
        int finished;
        Way way;
        std::string scene;
        int level, lives;
        Names ads;
        std::vector<Properties> reports;
        bool replay, homeAfterWin = false;
    };
    const Case cases[] = {
        {"restart during play",
         End::Playing,
         11,
         "RestartDuringGame",
         "Main",
         11,
         4,
         {"FS_RestartDuringGame"},
         {Finished(false, 20, "12")},
         true},
        {"home during play",
         End::Playing,
         11,
         &UIManager::ClickButtonHomeDuringGame,
         "MapMenu",
         11,
         5,
         {"FS_GoToHomeDuringGame"},
         {Finished(false, 20, "12")},
         true},
        {"home during play, from the map",
         End::Playing,
         11,
         &UIManager::GoToHomeDuringGame,
         "MapMenu",
         11,
         5,
         {"FS_GoToHomeDuringGame"},
         {Finished(false, 20, "12")},
         true},
        {"into the main board",
         End::Playing,
         11,
         &UIManager::SwitchToMainBoard,
         "Main",
         11,
         5,
         {},
         {},
         false},
        {"restart after a loss",
         End::Lost,
         11,
         "RestartButton",
         "Main",
         11,
         4,
         {"FS_RestartDuringGame"},
         {Finished(false, 20, "12")},
         true},
        {"home after a loss", End::Lost, 11, "HomeOnLose", "MapMenu", 11, 4, {"FS_GoToHome"}, {}, true},
        {"skip from the eleventh level on",
         End::Lost,
         11,
         "SkipButton",
         "MapMenu",
         12,
         4,
         {"RV_SkipLevel", "FS_GoToHome"},
         {Finished(true, -1, "12")},
         false},
        {"skip an early level",
         End::Lost,
         4,
         "SkipButton",
         "Main",
         5,
         4,
         {"RV_SkipLevel"},
         {Finished(true, -1, "5")},
         false},
        {"next from the twelfth level", End::Won, 11, "NextButton", "MapMenu", 12, 5, {}, {}, false, true},
        {"next to an early level", End::Won, 4, "NextButton", "Main", 5, 5, {}, {}, false},
        {"restart after a win", End::Won, 11, "RestartOnWin", "Main", 11, 5, {"FS_RestartOnWin"}, {}, true},
        {"continue", End::Won, 11, &UIManager::ClickButtonContinue, "Main", 12, 5, {}, {}, false},
        {"home after a win",
         End::Won,
         11,
         &UIManager::ClickButtonHome,
         "MapMenu",
         12,
         5,
         {"FS_GoToHome"},
         {},
         false,
         true},
    };
    for (const Case& c : cases) {
        Reach(c.from, c.finished);
        ASSERT_EQ(Leave(c.way), c.scene) << c.what;
        // The stored count and the one held by the new scene's root must agree, so both are
        // compared with the same number.
        EXPECT_EQ(std::pair(Prefs::GetInt("LastLevelFinished"), root().lastLevelFinished),
                  std::pair(c.level, c.level))
            << c.what;
        EXPECT_EQ(LivesLeft(), c.lives) << c.what;
        EXPECT_EQ(adRequests, c.ads) << c.what;
        EXPECT_EQ(Events("game_finished"), c.reports) << c.what;
        EXPECT_EQ(R::restartLevel, c.replay) << c.what;
        EXPECT_EQ(ReloadSceneSettings::clickedHomeAfterWinningLevel, c.homeAfterWin) << c.what;
        EXPECT_EQ(root().mode, c.scene == "Main" ? Mode::SORT : Mode::MAP) << c.what;
    }
}

TEST_F(Leaving, ARestartOnTheWinScreenTakesBackOnlyTheLevelThatTheWinAdded) {
    // A swipe win counts no main level, and replaying it must not cost one.
    Prefs::SetInt("LastLevelFinished", 11);
    Play(kOneMoveBoard);
    // The mode is changed after the level has started, so the win that follows is counted as a
    // swipe level: SwipeLevel goes to 1 and the main count stays at 11.
    root().mode = Mode::SWIPE;
    root().Win();
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    EXPECT_EQ(Prefs::GetInt("SwipeLevel"), 1);
    EXPECT_EQ(Leave("RestartOnWin"), "Main");
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 11);
}

TEST_F(Leaving, ARestartDuringPlayShowsWhatItCostOrUnderTheAdaptedGameEndsTheLevel) {
    Reach(End::Playing, 11);
    ASSERT_TRUE(Tap("RestartDuringGame"));
    StepSeconds(0.6f);
    EXPECT_TRUE(IsShown(ui().menuLives->visual));
    EXPECT_EQ(ui().menuLives->livesText->text, "4/5");

    config.AdaptedGame.IsEnabled = true;
    Reach(End::Playing, 11);
    // Kept to show below that no scene was loaded: it would be empty if the level had been
    // replaced.
    const Ref<R> played = R::get;
    // Three taps in a row may cost one life only, from 5 to 4. The restart from the game-over
    // screen afterwards must not take another.
    for (int tap = 0; tap < 3; ++tap) Tap("RestartDuringGame");
    StepSeconds(2);
    ASSERT_TRUE(played);
    EXPECT_TRUE(ui().menuGameOver->activeSelf());
    EXPECT_FALSE(controls().isOn);
    EXPECT_EQ(ui().gameOverMenuReason->text, "Retry?");
    EXPECT_EQ(LivesLeft(), 4);
    Swipe("R");
    EXPECT_FALSE(root().won) << "the board takes no swipe under the game-over screen";
    EXPECT_EQ(Leave("RestartButton"), "Main");
    EXPECT_EQ(LivesLeft(), 4);
}

TEST_F(Leaving, ASkipWhoseVideoWasNotWatchedLeavesEveryWayOpen) {
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Decline;
    Reach(End::Lost, 11);
    ASSERT_TRUE(Tap("SkipButton"));
    StepSeconds(1);
    EXPECT_TRUE(IsShown(ui().menuGameOver));
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 11);
    // The records are not cleared between the two ways out, so the final list holds the declined
    // video first and then the ad for going home.
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Watch;
    EXPECT_EQ(Leave("HomeOnLose"), "MapMenu");
    EXPECT_THAT(adRequests, ElementsAre("RV_SkipLevel", "FS_GoToHome"));
}

}  // namespace
}  // namespace test
