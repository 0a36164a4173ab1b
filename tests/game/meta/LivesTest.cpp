/*
 * Checks the stored count of lives, the deadline for the next one and the widgets that show them.
 * Tests move time by hand through clock.utc and step frames separately, so that the widgets get a
 * chance to refresh. Lives are planted with SetLives, often before the scene loads, and results
 * are read from the preferences, the manager's getters and the texts on screen. Video offers are
 * judged by the lives they leave and by the requests recorded in adRequests.
 */
#include "engine/core/SceneManager.h"
#include "engine/platform/DateTime.h"
#include "game/meta/LivesManager.h"
#include "game/scenes/LivesWidgets.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using namespace std::chrono;

constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

class Lives : public GameTest {
protected:
    // No scene is loaded yet, so a test can still change the config and the stored lives first.
    void SetUp() override { config.LivesSystemConfig.IsEnabled = true; }
    void OpenMap() {
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
    }
    static LivesManager& lives() { return *LivesManager::get; }
    static std::string Deadline() { return Prefs::GetString("TimeNextLifeShouldReturn"); }
    // Reckoned from the clock at the moment of the call: after the clock moves, the same span
    // gives a different text.
    std::string In(seconds span) const { return FormatUniversal(clock.utc + span); }
    static const Text& TextOf(const char* object) {
        return *GameObject::Find(object)->GetComponentInChildren<Text>();
    }
    // Passing true finds a hidden counter as well, which the check with lives switched off depends
    // on.
    static LivesMenuUI& counter() { return *FindObjectsOfType<LivesMenuUI>(true).front(); }
};

TEST_F(Lives, TheCountAndItsDeadlineAreStoredAndFollowTheClock) {
    LoadMain();
    // Nothing stored yet reads as a deadline that cannot be read: the count is made full, from now.
    EXPECT_EQ(lives().GetLives(), 5);
    EXPECT_EQ(Deadline(), In(0s));

    clock.utc += 10min;
    // Going from 5 to 4 starts the wait at the moment of the loss, not at the load ten minutes
    // earlier. Going from 4 to 3 leaves that deadline alone.
    lives().LoseLife();
    EXPECT_EQ(Deadline(), In(30min));
    lives().LoseLife();
    EXPECT_EQ(std::pair(LivesLeft(), Deadline()), std::pair(3, In(30min))) << "the running wait goes on";

    // One second short of the deadline there are still 3 lives. On the deadline itself the fourth
    // arrives and a new wait of 1800 s begins.
    clock.utc += 29min + 59s;
    EXPECT_EQ(std::pair(lives().GetLives(), lives().GetTimer()), std::pair(3, seconds(1)));
    clock.utc += 1s;
    EXPECT_EQ(std::pair(lives().GetLives(), lives().GetTimer()), std::pair(4, seconds(1800)));
    EXPECT_EQ(Deadline(), In(30min));

    for (const char* unreadable : {"", "soon", "2026-13-01 00:00:00Z", "2026-01-01T00:30:00Z"}) {
        SetLives(1);
        Prefs::SetString("TimeNextLifeShouldReturn", unreadable);
        EXPECT_EQ(lives().GetLives(), 5) << unreadable;
        EXPECT_EQ(Deadline(), In(0s)) << unreadable;
    }
    SetLives(0);
    lives().LoseLife();
    EXPECT_EQ(LivesLeft(), 0);
}

TEST_F(Lives, TheRemoteRecordSetsTheCountAndThePeriodUnlessTheyCannotWork) {
    config.LivesSystemConfig.maxLives = 3;
    config.LivesSystemConfig.minutesBetweenLives = 10;
    LoadMain();
    SetLives(3);
    lives().LoseLife();
    EXPECT_EQ(std::pair(lives().maxLives, Deadline()), std::pair(3, In(10min)));
    const Ref<LivesManager> serving = LivesManager::get;
    // A second manager must not take over the static reference from the one in service.
    GameObject::Create("Another")->AddComponent<LivesManager>();
    EXPECT_EQ(LivesManager::get, serving);

    // Neither value is usable: no lives at all, and a wait of 0.06 s. Each is logged, and 5 lives
    // and 30 minutes apply instead.
    config.LivesSystemConfig.maxLives = 0;
    config.LivesSystemConfig.minutesBetweenLives = 0.001f;
    LoadMain();
    EXPECT_TRUE(log.Contains("LivesSystemConfig.maxLives: 0"));
    EXPECT_TRUE(log.Contains("LivesSystemConfig.minutesBetweenLives: 0.001"));
    SetLives(5);
    lives().LoseLife();
    EXPECT_EQ(std::pair(lives().maxLives, Deadline()), std::pair(5, In(30min)));
}

TEST_F(Lives, TheCounterFollowsTheCountEverySecondAndGreysTheHeartAtNone) {
    SetLives(0);
    OpenMap();
    Step();
    // At none the text has a space before the slash, unlike "1/5" below, and the comparison is
    // exact.
    EXPECT_EQ(counter().livesText->text, "0 /5");
    EXPECT_EQ(counter().heartImage->color, kDimmed);
    EXPECT_TRUE(IsShown(counter().plusButton));

    clock.utc += 30min;
    StepSeconds(1);
    EXPECT_EQ(counter().livesText->text, "1/5");
    EXPECT_EQ(counter().heartImage->color, kWhite);
    // Two hours hold four waits of 30 minutes, which take the count from 1 to 5.
    clock.utc += 2h;
    StepSeconds(1.5f);
    EXPECT_EQ(counter().livesText->text, "5/5");
    EXPECT_EQ(counter().plusButton->localScale, Vec3(0)) << "nothing to offer on a full count";

    config.LivesSystemConfig.IsEnabled = false;
    OpenMap();
    EXPECT_FALSE(IsShown(&counter())) << "no lives, no counter";
}

TEST_F(Lives, WithoutALifeThePlayButtonGivesWayToAVideoUntilOneIsBack) {
    SetLives(1);
    OpenMap();
    const LifeCountdownButton& entry = *FindObjectOfType<LifeCountdownButton>();
    const Ref<GameObject> play = entry.playButton->gameObject(), video = entry.rwButton->gameObject();
    Step();
    EXPECT_TRUE(play->activeSelf() && !video->activeSelf());

    SetLives(0);
    // One second off a wait of 30 minutes reads 29:59, and the step after it lets the text catch
    // up.
    clock.utc += 1s;
    StepSeconds(1);
    EXPECT_TRUE(!play->activeSelf() && video->activeSelf());
    EXPECT_EQ(TextOf("Chrono").text, "Free in 29:59");
    ASSERT_TRUE(Tap("PlusButton"));
    StepSeconds(0.1f);
    EXPECT_EQ(TextOf("Countdown").text, "Free in 29:59");

    clock.utc += 30min;
    StepSeconds(1);
    EXPECT_TRUE(play->activeSelf() && !video->activeSelf());
    SetLives(0);
    StepSeconds(2);
    EXPECT_TRUE(play->activeSelf()) << "a new drop to none waits for the next start of the button";

    // A wait of over an hour gains an hours part: 70 minutes read 1:10:00.
    config.LivesSystemConfig.minutesBetweenLives = 70;
    SetLives(0);
    OpenMap();
    StepSeconds(1);
    EXPECT_EQ(TextOf("Chrono").text, "Free in 1:10:00");
    ASSERT_TRUE(Tap("PlayVideo"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Main"; }));
    EXPECT_THAT(adRequests, ElementsAre("RV_LifeCountdown"));
    EXPECT_EQ(LivesLeft(), 0) << "the video stands in for the life";
}

TEST_F(Lives, AVideoGivesALifeAndOneGivenOnTopOfAFullCountIsKept) {
    SetLives(3);
    OpenMap();
    const auto* offer = FindObjectsOfType<NewLifeRWPopup>(true).front();
    ASSERT_TRUE(Tap("PlusButton"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap("MoreLivesVideo"));
    StepSeconds(0.5f);
    EXPECT_EQ(LivesLeft(), 4);
    EXPECT_TRUE(IsShown(offer->lifeGainedPopup) && IsShown(offer));
    StepSeconds(2.5f);
    EXPECT_FALSE(IsShown(offer->lifeGainedPopup)) << "it goes by itself";

    ASSERT_TRUE(Tap("MoreLivesVideo"));
    StepSeconds(1);
    EXPECT_EQ(LivesLeft(), 5);
    EXPECT_FALSE(IsShown(offer)) << "a full count leaves nothing to offer";
    EXPECT_THAT(adRequests, ElementsAre("RV_MoreLives", "RV_MoreLives"));

    // The last deadline is long past, and the life given on top stays all the same.
    lives().AddLife(1);
    // Three hours on, the count is still 6 of 5, so reading it does not cut it back to the
    // maximum.
    clock.utc += 3h;
    EXPECT_EQ(lives().GetLives(), 6);
    lives().LoseLife();
    // Going from 6 to 5 leaves a full count, so the old deadline stands, now 2.5 hours in the
    // past. Going from 5 to 4 starts a new wait from the present.
    EXPECT_EQ(std::pair(LivesLeft(), Deadline()), std::pair(5, In(-3h + 30min)));
    lives().LoseLife();
    EXPECT_EQ(std::pair(LivesLeft(), Deadline()), std::pair(4, In(30min)));
}

TEST_F(Lives, ResumingGivesALifeAndTheBoardBack) {
    SetLives(0);
    Play(kOneMoveBoard);
    LifeCountdownButton* resume = AddLifeCountdownButton(ui().transform(), {0, 0}, {600, 180}, [] {});
    // Stopped first, so that isOn at the end can be put down to ResumeGame.
    controls().Stop();
    resume->ResumeGame();
    EXPECT_EQ(LivesLeft(), 1);
    EXPECT_TRUE(controls().isOn);
}

}  // namespace
}  // namespace test
