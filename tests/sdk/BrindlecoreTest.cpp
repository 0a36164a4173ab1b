/*
 * Exercises the ad, consent and analytics services through the static Brindlecore calls, with a
 * session underneath whose ads are decided by a scripted policy or a simulated screen. Tests
 * replace that session to play a new launch, while preferences and the temporary directory live on
 * in the fixture. Results come back through callbacks, through the session's request signal and
 * through the lines of the analytics file. Time passes only when a test steps frames.
 */
#include "sdk/Brindlecore.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/store/Prefs.h"
#include "sdk/ScriptedAdPolicy.h"
#include "sdk/Session.h"
#include "sdk/SimulatedAdScreen.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace sdk;
using Outcome = ScriptedAdPolicy::Outcome;

// Member order matters: the session is built from the policy and keeps using it, since tests
// change the policy afterwards and expect the change to take effect. Declared last, the session is
// made after the policy and destroyed before it.
class Services : public EngineTest {
protected:
    /// Whether an interstitial asked for now is shown; it must be completed either way.
    bool ShowsInterstitial(bool ignoreConditions = false) {
        bool shown = false, completed = false;
        // The verdict comes from the request signal, because the completion callback runs whether
        // or not an ad was shown. No frame is stepped here, so both must arrive within the call.
        // The listener captures locals by reference and has to be removed before they go out of
        // scope.
        const SubscriptionId id =
            session->ads.requested.Add([&](const AdRequest& request) { shown = request.shown; });
        Brindlecore::ShowInterstitial([&] { completed = true; }, ignoreConditions, "FS_Test");
        session->ads.requested.Remove(id);
        EXPECT_TRUE(completed);
        return shown;
    }

    const Translate untranslated = [](const std::string& key) { return key; };
    const std::filesystem::path analyticsFile = temp.path() / "analytics.jsonl";
    ScriptedAdPolicy policy;
    std::optional<Session> session{std::in_place, SessionConfig{}, policy};
};

TEST_F(Services, EveryRequestIsCompletedExactlyOnce) {
    // Zero conditions hold no interstitial back, so only the policy's outcome and delay vary.
    session->ads.conditions = {0, 0, 0, 0};
    for (const Outcome outcome :
         {Outcome::Watch, Outcome::Decline, Outcome::NotReady, Outcome::SeededRandom}) {
        for (const int delay : {0, 3}) {
            policy.outcome = outcome;
            policy.delayFrames = delay;
            std::vector<bool> videos;
            int interstitials = 0;
            // With a delay the later requests arrive while the first ad is still showing.
            Brindlecore::ShowRewardedVideo([&](bool watched) { videos.push_back(watched); }, "RV_Test");
            Brindlecore::ShowInterstitial([&] { ++interstitials; }, false, "FS_Test");
            // A request without a callback must be accepted as well and must not disturb the other
            // two.
            Brindlecore::ShowRewardedVideo(nullptr, "RV_Unheard");
            // Ten frames are enough even for three delays of 3 frames one after another.
            Step(10);
            // An assertion rather than an expectation, since the element is read two lines on. A
            // second call would make the size 2, so this catches repeats as well as silence.
            ASSERT_EQ(videos.size(), 1u);
            EXPECT_EQ(interstitials, 1);
            // A seeded random outcome may go either way; of the scripted ones, only Watch reports
            // true.
            EXPECT_TRUE(outcome == Outcome::SeededRandom || videos[0] == (outcome == Outcome::Watch));
        }
    }
}

TEST_F(Services, InterstitialsObeyTheDisplayConditions) {
    // As the steps below show, these numbers ask for 2 seconds of session first, then 10 seconds
    // between interstitials unless 2 games were finished, and 3 seconds after a video.
    Brindlecore::SetInterstitialAdsDisplayConditions(2, 10, 2, 3, -1, -1);
    EXPECT_FALSE(ShowsInterstitial()) << "too early in the session";
    StepSeconds(2);
    EXPECT_TRUE(ShowsInterstitial());

    // One finished game does not lift the ten-second gap, the second does, although no time has
    // passed in between.
    Brindlecore::OnGameFinished(true, 0, "1");
    EXPECT_FALSE(ShowsInterstitial()) << "too soon after the last";
    Brindlecore::OnGameFinished(true, 0, "2");
    EXPECT_TRUE(ShowsInterstitial()) << "the most games between two";

    // Lets the gap since the last interstitial run out first, so that the refusal below can only
    // come from the video.
    StepSeconds(10);
    Brindlecore::ShowRewardedVideo(nullptr, "RV_Test");
    EXPECT_FALSE(ShowsInterstitial()) << "too soon after a video";
    StepSeconds(3);
    EXPECT_TRUE(ShowsInterstitial());
    // Follows directly on a shown interstitial, so it passes only because the conditions are
    // ignored.
    EXPECT_TRUE(ShowsInterstitial(true));
}

TEST_F(Services, TheSimulatedAdCountsAsWatchedOnlyAfterItsCountdown) {
    SimulatedAdScreen screen(untranslated);
    // Emplacing destroys the old session before building the new one, so two sessions never
    // overlap.
    session.emplace(SessionConfig{}, screen);
    std::vector<bool> outcomes;
    // Closing half a second early reports false; closing at the full length reports true.
    for (const float seconds : {SimulatedAdScreen::kVideoSeconds - 0.5f, SimulatedAdScreen::kVideoSeconds}) {
        Brindlecore::ShowRewardedVideo([&](bool watched) { outcomes.push_back(watched); }, "RV_Test");
        StepSeconds(seconds);
        // The placement name belongs in the log, not in any text on the screen.
        for (const Text* text : FindObjectsOfType<Text>())
            EXPECT_THAT(text->text, testing::Not(HasSubstr("RV_")));
        ASSERT_TRUE(Tap("CloseAd"));
        EXPECT_FALSE(GameObject::Find("SimulatedAd"));
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_TRUE(log.Contains("Simulated rewarded video for \"RV_Test\""));
}

// Three stages share one preference store: a first launch that waits for an answer, a second
// launch that remembers the refusal, and a change of mind in the settings. Initialisation finishes
// once per session, so the later acceptance leaves the count at 2.
TEST_F(Services, ConsentIsAskedOnceAndARefusalKeepsAnalyticsOff) {
    const SessionConfig config{.analyticsFile = analyticsFile, .translate = untranslated};
    int initialisations = 0;
    const auto subscribe = [&] {
        Brindlecore::SubscribeOnInitFinishedEvent([&](auto) { ++initialisations; });
    };
    session.emplace(config, policy);
    subscribe();
    Step(5);
    EXPECT_EQ(initialisations, 0);
    ASSERT_TRUE(Tap("Decline"));
    EXPECT_EQ(initialisations, 1);

    session.emplace(config, policy);
    // This session needs no answer and has already finished initialising, so the subscriber is
    // called at once, without a step.
    subscribe();
    EXPECT_EQ(initialisations, 2);
    Brindlecore::OnGameStarted("1");
    // The file exists but the event left nothing in it.
    EXPECT_EQ(*ReadFile(analyticsFile), "");

    Brindlecore::ShowGDPRSettings(nullptr);
    ASSERT_TRUE(Tap("Accept"));
    Brindlecore::OnGameStarted("2");
    EXPECT_THAT(*ReadFile(analyticsFile), HasSubstr("game_started"));
    EXPECT_EQ(initialisations, 2);
}

// Neither session sets a translate function, and events are recorded without a consent tap. The
// second session must append to the file of the first.
TEST_F(Services, EventsAndCountsAccumulateOverSessions) {
    session.emplace(SessionConfig{.analyticsFile = analyticsFile}, policy);
    Brindlecore::OnGameStarted("7");
    session.emplace(SessionConfig{.analyticsFile = analyticsFile}, policy);
    Brindlecore::OnGameFinished(true, 3, "7");
    EXPECT_EQ(
        *ReadFile(analyticsFile),
        R"({"time":"2026-01-01 00:00:00Z","name":"game_started","fields":{"level":"7"}})"
        "\n"
        R"({"time":"2026-01-01 00:00:00Z","name":"game_finished","fields":{"completed":true,"level":"7","score":3.0}})"
        "\n");
    // The fixture's own session counts as the first, the two made here as the second and third.
    EXPECT_EQ(Prefs::GetInt("ZORVEX_ANALYTICS_SESSION_COUNT"), 3);
    EXPECT_EQ(AnalyticsStorageHelper::Instance.GetGameCount(), 1);
}

TEST_F(Services, TheAnalyticsFileKeepsItsNewestLinesWithinItsLimit) {
    constexpr std::uintmax_t kLimit = 4096;
    const auto lines = [&] {
        std::vector<int> numbers;
        std::istringstream in(*ReadFile(analyticsFile));
        for (std::string line; std::getline(in, line);) {
            // Parsing throws on a line cut in the middle, so reading the file also proves that its
            // lines are whole.
            const auto json = nlohmann::json::parse(line);
            numbers.push_back(json["fields"]["n"].get<int>());
        }
        return numbers;
    };
    int next = 0;
    const auto record = [&](AnalyticsLog& analytics, int count) {
        analytics.allowed = true;
        for (int i = 0; i < count; ++i) analytics.Record({"tick", {{"n", next++}}});
    };
    // The first run starts without a file, the second opens what the first left. `next` runs on
    // across both, so the consecutive check also covers the join. At some 60 bytes a line, 300
    // lines are over four times the limit, which forces old ones out.
    for (const int run : {0, 1}) {
        AnalyticsLog analytics(analyticsFile, kLimit);
        record(analytics, 300);
        EXPECT_LE(std::filesystem::file_size(analyticsFile), kLimit) << run;
        const std::vector<int> kept = lines();
        ASSERT_GE(kept.size(), 20u) << run;
        EXPECT_EQ(kept.back(), next - 1) << "the newest is kept";
        for (std::size_t i = 1; i < kept.size(); ++i)
            ASSERT_EQ(kept[i], kept[i - 1] + 1) << "whole, in order";
    }
    // A file grown past the limit elsewhere is shortened when it is opened.
    temp.Write("analytics.jsonl", *ReadFile(analyticsFile) + std::string(3 * kLimit, ' ') + "\n" +
                                      R"({"fields":{"n":-1}})" + "\n");
    // The padding is one line of 12288 spaces, so the newest half of the limit begins inside it.
    // Opening must drop that partial line and keep just the record after it; a leftover of spaces
    // would make `lines` throw.
    const AnalyticsLog reopened(analyticsFile, kLimit);
    EXPECT_LE(std::filesystem::file_size(analyticsFile), kLimit / 2);
    EXPECT_EQ(lines(), std::vector{-1});
}

}  // namespace
}  // namespace test
