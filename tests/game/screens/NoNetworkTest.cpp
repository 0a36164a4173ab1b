/*
 * Switches a simulated network on and off while stepping game time, and checks when the no-network
 * popup appears, stays and goes. Two things bring it up: a periodic check that finds the device
 * offline, and the stored key NeedNetworkCheck, which a failed interstitial sets. Once a check or
 * a failed ad has put it up, checking stops, so it takes a retry or a newly loaded scene to bring
 * it down.
 */
#include "engine/core/Time.h"
#include "game/screens/AirplaneFightPopup.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

/// The play scene's no-network popup, over game time that the test steps and a network it switches.
class NoNetwork : public GameTest {
protected:
    static AirplaneFightPopup& popup() { return *ui().airplaneFightPopup; }
    static bool Shown() { return popup().IsShown(); }
    /// Seconds of play until the popup is shown as `shown`, or -1.
    float SecondsUntilShown(bool shown, float atMost = 12) {
        const int frames = FramesUntil([=] { return Shown() == shown; }, static_cast<int>(atMost / kFrame));
        // -1 can't pass for a real time, so a popup that never changes fails the EXPECT_NEAR
        // checks.
        return frames == kNever ? -1 : frames * kFrame;
    }
};

TEST_F(NoNetwork, GoingOfflineShowsItAtTheNextCheckAndCheckingStopsUntilTheNextScene) {
    Play(kOneMoveBoard);
    EXPECT_FALSE(Shown());
    // Stops half way between two checks, so the next one is 0.5 s off.
    StepSeconds(3.5f);
    device.reachable = false;
    // While online every check starts the schedule again, so the next one is never more than a second away.
    EXPECT_NEAR(SecondsUntilShown(true), 0.5f, 2 * kFrame);
    EXPECT_TRUE(adRequests.empty()) << "no interstitial was needed to find out";
    EXPECT_FALSE(popup().IsListening());
    EXPECT_EQ(Prefs::GetInt("NeedNetworkCheck"), 0);

    device.reachable = true;
    StepSeconds(12);
    EXPECT_TRUE(Shown()) << "no check runs while it is shown";

    LoadMain();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(popup().IsListening());
}

TEST_F(NoNetwork, AScenePlayedOfflineShowsItAfterASecond) {
    device.reachable = false;
    Play(kOneMoveBoard);
    EXPECT_NEAR(SecondsUntilShown(true), 1, 2 * kFrame);
}

TEST_F(NoNetwork, TheStoredKeyShowsItAtOnceAndTheFirstCheckDecides) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Prefs::SetInt("NeedNetworkCheck", 1);
        device.reachable = online;
        Play(kOneMoveBoard);
        EXPECT_TRUE(Shown());
        Step();
        EXPECT_TRUE(popup().IsListening()) << "the scene's start checks once";
        // 0.9 s and 1.1 s bracket the check that falls one second in. Online it hides the popup,
        // clears the key and goes on listening; offline the popup and the key stay and listening
        // ends.
        StepSeconds(0.9f);
        EXPECT_TRUE(Shown());
        StepSeconds(0.2f);
        EXPECT_EQ(Shown(), !online);
        EXPECT_EQ(Prefs::GetInt("NeedNetworkCheck"), online ? 0 : 1);
        EXPECT_EQ(popup().IsListening(), online);
    }
}

TEST_F(NoNetwork, AfterAFailedInterstitialItStaysUpUntilThePlayerRetriesOnline) {
    Prefs::SetInt("LastLevelFinished", 11);
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::NotReady;
    Play(kOneMoveBoard);
    StepSeconds(2);
    // The popup is expected without a step in between, so the sequence has to get that far within
    // this call.
    root().StartSequence(root().ShowAndWaitForInterstitial("FS_Test"));
    EXPECT_TRUE(Shown()) << "no interstitial to be had";
    EXPECT_EQ(Prefs::GetInt("NeedNetworkCheck"), 1);
    StepSeconds(12);
    EXPECT_TRUE(Shown()) << "online, but nothing checks";

    device.reachable = false;
    ASSERT_TRUE(Tap("NoNetworkRetry"));
    EXPECT_TRUE(popup().loadingVisual->isActiveAndEnabled());
    EXPECT_FALSE(IsShown(popup().buttonText));
    // Just past the one second that a retry's check takes; still offline, it gives the button back
    // for another try.
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(popup().loadingVisual->isActiveAndEnabled()) << "the check has ended";
    EXPECT_TRUE(IsShown(popup().buttonText));

    device.reachable = true;
    ASSERT_TRUE(Tap("NoNetworkRetry"));
    EXPECT_NEAR(SecondsUntilShown(false), 1, 2 * kFrame);
    EXPECT_EQ(Prefs::GetInt("NeedNetworkCheck"), 0);
}

TEST_F(NoNetwork, RetryingAgainBeforeTheCheckDoesNotPutItOff) {
    Prefs::SetInt("NeedNetworkCheck", 1);
    device.reachable = false;
    Play(kOneMoveBoard);
    StepSeconds(1.5f);
    ASSERT_TRUE(Shown());
    ASSERT_FALSE(popup().IsListening());
    device.reachable = true;
    // An impatient player taps again and again, each time sooner than a check takes.
    const double firstTap = Time::time();
    // Were each tap to restart the check, it would never come due. The frame limit turns that into
    // a failed test instead of an endless loop.
    for (int frame = 0; Shown() && frame < 200; ++frame) {
        if (frame % 12 == 0) {
            ASSERT_TRUE(Tap("NoNetworkRetry"));
        }
        Step();
    }
    EXPECT_FALSE(Shown());
    EXPECT_NEAR(Time::time() - firstTap, 1, 3 * kFrame) << "the first tap's check";
}

}  // namespace
}  // namespace test
