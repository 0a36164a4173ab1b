/*
 * Plays short boards in the game's scenes and checks what a lost level costs and how a popup can
 * avert it. A run-out helper plays a board to its end, waits for the popup and its decline button,
 * and the test then taps its way out. Ads are scripted through `ads`, and the requests made gather
 * in `adRequests`. ExpectLostOnce checks the outcome, then refills the lives and clears the events
 * so that a test can lose again; `adRequests` it leaves alone.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/meta/LivesManager.h"
#include "game/screens/LifeGatedButton.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Outcome = sdk::ScriptedAdPolicy::Outcome;

class Losing : public GameTest {
protected:
    // The tests lean on these numbers: five lives make one loss read as 4, the stored 11 is also
    // the seed of the expected game-over figures, and an ad takes 20 frames to answer, which
    // leaves room to tap or lose while it is pending.
    void SetUp() override {
        config.LivesSystemConfig.IsEnabled = true;
        Prefs::SetInt("LastLevelFinished", 11);
        ads.delayFrames = 20;
        SetLives(5);
    }
    /// Both return when the popup's decline button has appeared.
    void RunOutOfMoves() {
        // The second value buys twice as many moves: 1 allows two, so UD uses them up.
        // RunOutOfCountdown makes the same swipes without it and meets the countdown popup
        // instead.
        Play({{"..", "2A"}, 1});
        Swipe("UD");
        ASSERT_EQ(FramesUntil([] { return IsShown(ui().popupMoreMoves); }), 30);
        AwaitDecline(*ui().popupMoreMoves);
    }
    void RunOutOfCountdown() {
        Play({{"..", "2A"}});
        Swipe("UD");
        AwaitDecline(*ui().saveMeCountdownPopup);
    }
    void AwaitDecline(const ContinuePopup& popup) {
        ASSERT_EQ(FramesUntil([&] { return IsShown(popup.buttonNo); }), 84);
        const int moves = manager().moveCount;
        Swipe("DU");
        ASSERT_EQ(manager().moveCount, moves) << "the board takes no swipe under a popup";
    }
    // Waits two seconds so that a late second loss would show too. The life count holds only if
    // the level began with five, hence the refill; the event count covers what came since the last
    // clear.
    void ExpectLostOnce(const std::string& reason) {
        StepSeconds(2);
        EXPECT_TRUE(ui().menuGameOver->activeSelf() && !controls().isOn);
        EXPECT_FALSE(IsShown(ui().popupMoreMoves) || IsShown(ui().saveMeCountdownPopup));
        EXPECT_EQ(ui().gameOverMenuReason->text, reason);
        EXPECT_EQ(LivesLeft(), 4);
        SetLives(5);
        EXPECT_EQ(Events("game_finished").size(), 1u);
        events.clear();
    }
};

// Five requests reach two levels, and the first on each decides: Lose, Lose, Win ends as a loss,
// and the winning swipe followed by Lose ends as a win.
TEST_F(Losing, ALevelEndsInOneOutcomeWhoeverAsksForAnother) {
    std::vector<bool> ends;
    const auto subscription = R::OnGameEnd.Add([&](bool won) { ends.push_back(won); });
    Play(kOneMoveBoard);
    root().Lose();
    root().Lose();
    root().Win();
    ExpectLostOnce("Countdown over!");
    EXPECT_FALSE(ui().menuWin->activeSelf());
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 11);

    Play(kOneMoveBoard);
    Swipe("R");
    root().Lose();
    EXPECT_TRUE(StepUntilShown(ui().menuWin));
    EXPECT_FALSE(ui().menuGameOver->activeSelf());
    EXPECT_EQ(LivesLeft(), 5);
    EXPECT_THAT(ends, ElementsAre(false, true));
    // The callback holds a reference to the local `ends`, so it has to go before the test returns.
    R::OnGameEnd.Remove(subscription);
}

TEST_F(Losing, OneWayOutAtATimeAndNoRestartWithoutALife) {
    Play(kOneMoveBoard);
    // Turns false once the scene's root object is destroyed, which is how the test sees that the
    // level has been left.
    const Ref<R> played = R::get;
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(Tap("RestartDuringGame"));
    // Home comes after restart was asked for and must not override it: the next scene is Main
    // again, and one life, one ad and one finished game are charged.
    ui().ClickButtonHomeDuringGame();
    ASSERT_TRUE(StepUntil([&] { return !played; }));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(LivesLeft(), 4);
    EXPECT_THAT(adRequests, ElementsAre("FS_RestartDuringGame"));
    EXPECT_EQ(Events("game_finished").size(), 1u);

    // Without a life the restart is greyed and takes no tap, until a life comes back.
    const Ref<R> replayed = R::get;
    const LifeGatedButton& restart = *GameObject::Find("RestartDuringGame")->GetComponent<LifeGatedButton>();
    const Color bright = restart.face->color;
    for (const int lives : {0, 1}) {
        SetLives(lives);
        StepSeconds(1.2f);
        EXPECT_EQ(restart.face->color, lives > 0 ? bright : LifeGatedButton::kUnavailable) << lives;
        EXPECT_EQ(restart.button->interactable, lives > 0) << lives;
    }
    // Without this the colour checks would also pass if both colours were the same.
    EXPECT_NE(bright, LifeGatedButton::kUnavailable);
    SetLives(0);
    StepSeconds(1.2f);
    // Tap answers whether the tap landed, not whether the button acted: it is true here on a
    // disabled button.
    EXPECT_TRUE(Tap("RestartDuringGame"));
    StepSeconds(2);
    EXPECT_TRUE(replayed && controls().isOn);
    EXPECT_EQ(LivesLeft(), 0);
}

TEST_F(Losing, AnAuthoredLevelIsWonWithTheTenMovesOfAVideo) {
    Prefs::SetInt("LastLevelFinished", 0);
    LoadMain();
    // The first board's cubes fill a column, so sliding them up and down moves nothing; the second's move.
    Swipe("R");
    ASSERT_TRUE(StepUntil([] { return controls().isOn; }));
    Swipe("U");
    for (int i = 0; manager().MovesLeft() > 0; ++i) Swipe(i % 2 == 0 ? "D" : "U");
    ASSERT_TRUE(StepUntilShown(ui().popupMoreMoves->buttonNo->gameObject()));
    ASSERT_TRUE(Tap("MoreMovesVideo"));
    ASSERT_TRUE(StepUntil([] { return controls().isOn; }));
    EXPECT_EQ(manager().MovesLeft(), 10);

    for (int round = 0; round < 3 && !root().won; ++round) Swipe("RU");
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    EXPECT_EQ(LivesLeft(), 5);
}

TEST_F(Losing, AWatchedVideoClearsTheCountdownAndGivesTheBoardBack) {
    const std::tuple<const char*, const char*, int> cases[] = {{"MoreMovesVideo", "RV_MoreMoves", 10},
                                                               {"MoreMovesHeader", "RV_MoreMovesHeader", 10},
                                                               {"SaveMeVideo", "RV_SaveMe", 18}};
    for (const auto& [button, placement, movesLeft] : cases) {
        // The expected moves also pick the setup: 0 left plus 10 from the video, or the 20 of a
        // board without a second value less two swipes, 18, where the video adds none.
        movesLeft == 10 ? RunOutOfMoves() : RunOutOfCountdown();
        // The ad is still pending during the later taps, so they test that the first choice holds.
        // Their results go unchecked because the other popup's buttons aren't there to hit.
        for (const char* tapped : {button, button, "MoreMovesNo", "SaveMeNo"}) Tap(tapped);
        StepSeconds(1);
        EXPECT_THAT(std::exchange(adRequests, {}), ElementsAre(placement));
        EXPECT_EQ(manager().MovesLeft(), movesLeft);
        EXPECT_FALSE(board().listCubes[0]->isCountdown);
        Swipe("R");
        EXPECT_TRUE(root().won);
    }
}

TEST_F(Losing, DecliningLosesOnceHoweverOftenThePlayerTaps) {
    RunOutOfMoves();
    for (const char* button : {"MoreMovesNo", "MoreMovesNo", "MoreMovesVideo"}) ASSERT_TRUE(Tap(button));
    ExpectLostOnce("Out of moves!");
    EXPECT_THAT(adRequests, ElementsAre("FS_NoMoreMoves"));

    RunOutOfCountdown();
    ASSERT_TRUE(Tap("SaveMeNo"));
    ui().saveMeCountdownPopup->ClickIgnoreButton();
    ExpectLostOnce("Countdown over!");
}

// Closing a video early loses the level as declining does, but the list at the end holds just the
// two video requests and no FS_ one.
TEST_F(Losing, AVideoClosedEarlyLosesWithoutAnInterstitial) {
    ads.outcome = Outcome::Decline;
    RunOutOfMoves();
    Tap("MoreMovesVideo");
    ExpectLostOnce("Out of moves!");
    RunOutOfCountdown();
    Tap("SaveMeVideo");
    ExpectLostOnce("Countdown over!");
    EXPECT_THAT(adRequests, ElementsAre("RV_MoreMoves", "RV_SaveMe"));
}

TEST_F(Losing, WithoutAVideoOnlyDecliningIsLeft) {
    ads.outcome = Outcome::NotReady;
    RunOutOfMoves();
    EXPECT_TRUE(ui().popupMoreMoves->buttonVideo->backgroundLocked->activeSelf());
    for (const char* button : {"MoreMovesVideo", "MoreMovesHeader"}) Tap(button);
    EXPECT_TRUE(IsShown(ui().popupMoreMoves));
    Tap("MoreMovesNo");
    ExpectLostOnce("Out of moves!");
}

// The loss arrives within the ad's 20 frames. When the ad then completes, its ten moves must be
// dropped, so the count stays at 0.
TEST_F(Losing, MovesNeverLandOnALevelThatWasLostMeanwhile) {
    RunOutOfMoves();
    Tap("MoreMovesVideo");
    root().Lose();
    ExpectLostOnce("Out of moves!");
    EXPECT_EQ(manager().MovesLeft(), 0);
}

TEST_F(Losing, AtThreeMovesLeftTheHudOffersMore) {
    // Six moves in all: UD leaves four and no offer, the next U leaves three and brings it up.
    Play({kOneMoveBoard.rows, 3});
    Swipe("UD");
    EXPECT_FALSE(IsShown(ui().moreMovesInGameButton));
    Swipe("U");
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap("MoreMovesOfferButton"));
    AwaitDecline(*ui().popupMoreMoves);
    ASSERT_TRUE(Tap("MoreMovesVideo"));
    StepSeconds(1);
    EXPECT_EQ(manager().MovesLeft(), 13);
    EXPECT_FALSE(IsShown(ui().moreMovesInGameButton));
}

// Unlike the popup at zero moves, refusing this one costs nothing: no life, no game-over screen,
// and the offer stays.
TEST_F(Losing, TurningDownTheOfferAtThreeMovesLeftGivesTheBoardBack) {
    // Declining, or closing the video early.
    const std::tuple<const char*, Outcome, std::vector<std::string>> cases[] = {
        {"MoreMovesNo", Outcome::Watch, {}}, {"MoreMovesVideo", Outcome::Decline, {"RV_MoreMoves"}}};
    for (const auto& [button, video, placements] : cases) {
        ads.outcome = video;
        Play({kOneMoveBoard.rows, 3});
        Swipe("UDU");
        StepSeconds(0.5f);
        ASSERT_TRUE(Tap("MoreMovesOfferButton"));
        AwaitDecline(*ui().popupMoreMoves);
        ASSERT_TRUE(Tap(button));
        StepSeconds(1);
        EXPECT_FALSE(IsShown(ui().popupMoreMoves) || ui().menuGameOver->activeSelf()) << button;
        EXPECT_TRUE(controls().isOn && IsShown(ui().moreMovesInGameButton)) << button;
        EXPECT_EQ(std::pair(manager().MovesLeft(), LivesLeft()), std::pair(3, 5)) << button;
        EXPECT_EQ(std::exchange(adRequests, {}), placements) << button;
        Swipe("R");
        EXPECT_TRUE(root().won) << button;
    }
}

TEST_F(Losing, TheGameOverScreenRepeatsItsFiguresForALevelAndShowsWhatTheLossCost) {
    // The figures are seeded with the stored level number, 11, and the percentage is drawn before
    // the comparison, so these two draws must keep their order.
    Random::InitState(11);
    const int percent = Random::Range(85, 98);
    const int beaten = Random::Range(70, 99);
    for (const int livesBefore : {1, 3}) {
        SetLives(livesBefore);
        Play(kOneMoveBoard);
        root().Lose();
        Step();
        EXPECT_EQ(ui().menuLives->livesText->text, Concat(livesBefore, "/5")) << "before the heart breaks";
        // The widget shows the old count at first and lowers it as the heart breaks, hence checks
        // after one frame, after 0.75 s and a second later.
        StepSeconds(0.75f);
        EXPECT_EQ(ui().menuLives->livesText->text, Concat(livesBefore - 1, "/5"));
        EXPECT_TRUE(IsShown(ui().menuLives->heartBreak));
        StepSeconds(1);
        EXPECT_FALSE(IsShown(ui().menuLives->heartBreak));

        EXPECT_EQ(ui().textPercentPlayerWon->text, Concat(percent, "%"));
        // Rounded down to a multiple of three: a draw of 71 is shown as 69.
        EXPECT_EQ(ui().betterThanGO->text, Concat("Better than ", beaten - beaten % 3, "% of players"));
        const Transform* restart = ui().menuGameOver->transform()->Find("RestartButton");
        // With one life to start from, the loss leaves none, which greys the restart and locks the
        // skip.
        const bool none = livesBefore == 1;
        const Color greyed{0.5f, 0.5f, 0.5f, 1};
        EXPECT_EQ(restart->Find("bg")->gameObject()->GetComponent<Image>()->color == greyed, none);
        EXPECT_EQ(restart->gameObject()->GetComponentInChildren<Button>()->interactable, !none);
        EXPECT_EQ(ui().buttonSkipOnLose->backgroundLocked->activeSelf(), none)
            << "a video is there all the same";
    }
    config.LevelPack.IsEnabled = true;
    Play(kOneMoveBoard);
    root().Lose();
    EXPECT_FALSE(IsShown(ui().buttonSkipOnLose)) << "nothing to skip to in a pack";
}

TEST_F(Losing, ALossShowsItsFiguresWithoutMakingTheRetryRepeatTheDrawsOfTheLastOne) {
    for (const char* scene : {"Main", "MainSwipe"}) {
        // The draws that follow a loss (those of the retry among them), after two different pasts.
        const auto lose = [&](int seed) {
            RemoteConfigLoader::Use(config);
            LoadScene(scene);
            // The seed must not affect the figure yet must still show in later draws, so a loss
            // may neither take its figure from the running generator nor leave that generator in a
            // fixed state.
            Random::InitState(seed);
            root().Lose();
            StepSeconds(1);
            std::vector<int> next(8);
            for (int& draw : next) draw = Random::Range(0, 1 << 20);
            return std::pair(ui().textPercentPlayerWon->text, next);
        };
        const auto [percent, draws] = lose(1);
        const auto [percentAgain, drawsAgain] = lose(2);
        EXPECT_EQ(percentAgain, percent) << scene << ": the same level lost shows the same figure";
        EXPECT_NE(drawsAgain, draws) << scene;
    }
}

TEST_F(Losing, TheGameOverScreenLeadsToARetryOrPastTheLevel) {
    const auto lose = [] {
        root().Lose();
        return manager().currentSuperLevel.listLevels;
    };
    // Gives false when the tap misses or the old scene doesn't go away in time, so a refused exit
    // reads as false.
    const auto leaveBy = [&](const char* button) {
        const Ref<R> lost = R::get;
        return Tap(button) && StepUntil([&] { return !lost; });
    };
    // Past the designed list, where a restart replays the very boards it drew.
    Prefs::SetInt("LastLevelFinished", 160);
    LoadMain();
    const std::vector<LevelTemplatePtr> boards = lose();
    ASSERT_TRUE(leaveBy("RestartButton"));
    EXPECT_EQ(lose(), boards);
    ASSERT_TRUE(leaveBy("HomeOnLose") && leaveBy("PlayButton"));
    EXPECT_EQ(lose(), boards);

    ASSERT_TRUE(leaveBy("SkipButton") && leaveBy("PlayButton"));
    EXPECT_EQ(root().lastLevelFinished, 161);
    SetLives(1);
    EXPECT_NE(lose(), boards);
    EXPECT_FALSE(leaveBy("RestartButton")) << "with no life left";
}

}  // namespace
}  // namespace test
