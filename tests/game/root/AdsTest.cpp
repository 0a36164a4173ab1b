/*
 * Scripts what the ad service answers, starts the root's ad waits, and checks the requests, flags
 * and stored values that follow. The AdWaits tests hold a wait's handle or step frames, with
 * ads.delayFrames setting how many frames an answer takes. The Profile tests write the PTT_ keys
 * in Prefs, raise R::OnGameEnd directly and read the same keys back. Config and Prefs are shared
 * state, so a test sets them before the call that depends on them.
 */
#include "game/root/GameBalancer.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/ReloadSceneSettings.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Outcome = sdk::ScriptedAdPolicy::Outcome;
using Tracker = PlayerTypeTracker;

class AdWaits : public GameTest {
protected:
    static SequenceHandle StartVideo() {
        return root().StartSequence(root().ShowAndWaitForRewardedVideo("RV_Test"));
    }
    static SequenceHandle StartInterstitial() {
        return root().StartSequence(root().ShowAndWaitForInterstitial("FS_Test"));
    }
    // Taking the list with std::exchange leaves adRequests empty, so each call answers for its own
    // request and not for one made by an earlier row.
    bool RequestsInterstitial() {
        Play(kOneMoveBoard);
        StartInterstitial();
        return !std::exchange(adRequests, {}).empty();
    }
};

TEST_F(AdWaits, AVideoWaitReportsEveryOutcomeAndUpdatesTheProfile) {
    struct Case {
        Outcome outcome;
        bool isEditor, watched;
        int frames;
        float profile;
    };
    ads.delayFrames = 5;
    LoadMain();
    // A video that is not ready ends its wait in 0 frames, while a watched or declined one takes
    // the 5 of delayFrames. In the editor an unready video still counts as watched, and the
    // profile then ends at 0.45 and not at the 0.4 of a real viewing.
    for (const Case c : {Case{Outcome::Watch, false, true, 5, 0.4f},
                         {Outcome::Decline, false, false, 5, 0.45f},
                         {Outcome::NotReady, false, false, 0, 0.5f},
                         {Outcome::NotReady, true, true, 0, 0.45f}}) {
        // The profile is kept in Prefs, so without this the change made by one row would carry
        // into the next.
        Prefs::DeleteAll();
        ads.outcome = c.outcome;
        platform.isEditor = c.isEditor;
        const SequenceHandle wait = StartVideo();
        EXPECT_EQ(FramesUntil([&] { return !wait.IsRunning(); }), c.frames);
        EXPECT_EQ(root().watchedRVTillTheEnd, c.watched);
        EXPECT_FLOAT_EQ(Tracker::MonetizationProfile(), c.profile);
    }
}

TEST_F(AdWaits, ASecondVideoEndsAtOnceAndLeavesTheFirstAlone) {
    ads.delayFrames = 5;
    LoadMain();
    StartVideo();
    EXPECT_FALSE(StartVideo().IsRunning());
    Step(5);
    EXPECT_TRUE(root().watchedRVTillTheEnd);
    // A single request shows that the second wait ended without asking for a video of its own.
    EXPECT_EQ(adRequests.size(), 1u);
}

TEST_F(AdWaits, ACompletionAfterASceneLoadGoesToTheLiveRoot) {
    ads.delayFrames = 5;
    LoadMain();
    StartVideo();
    LoadMain();
    // The load has put a new root in place, which has started no video itself. The answer is still
    // due and must set the flag on this root, not on the one that asked.
    EXPECT_FALSE(root().isOnRewardedVideo);
    Step(5);
    EXPECT_TRUE(root().watchedRVTillTheEnd);
}

TEST_F(AdWaits, InterstitialsSpareNewPlayersAndTheFirstPack) {
    // With EarlierAds off the first request comes at 11 finished levels, with it on at 6; each
    // pair of rows sits on both sides of its limit.
    for (const auto& [earlier, finished, expected] :
         {std::tuple{false, 10, false}, {false, 11, true}, {true, 5, false}, {true, 6, true}}) {
        config.EarlierAds.IsEnabled = earlier;
        Prefs::SetInt("LastLevelFinished", finished);
        EXPECT_EQ(RequestsInterstitial(), expected) << finished;
    }
    // The last row leaves EarlierAds on and LastLevelFinished at 6, enough for an ad by the level
    // rule. The refusal at the end therefore comes from the pack being the first one.
    config.LevelPack.IsEnabled = true;
    ReloadSceneSettings::currentPackID = settings->levelPacks[1].ID;
    EXPECT_TRUE(RequestsInterstitial()) << "with no level finished";
    Prefs::SetInt("StarsForLevel-" + settings->levelPacks[2].ID + "-0", 3);
    ReloadSceneSettings::currentPackID = settings->levelPacks[0].ID;
    EXPECT_FALSE(RequestsInterstitial()) << "with 21 levels finished";
}

TEST_F(AdWaits, WithoutAnInterstitialTheRequestStillGoesOut) {
    Prefs::SetInt("LastLevelFinished", 11);
    ads.outcome = Outcome::NotReady;
    Play(kOneMoveBoard);
    // Checked beforehand, so that the popup found below can only come from the failed
    // interstitial.
    ASSERT_FALSE(ui().airplaneFightPopup->IsShown());
    EXPECT_FALSE(StartInterstitial().IsRunning());
    EXPECT_TRUE(ui().airplaneFightPopup->IsShown());
    EXPECT_EQ(Prefs::GetInt("NeedNetworkCheck"), 1);
    EXPECT_EQ(Prefs::GetInt("PTT_FSD"), 1);
}

using Profile = GameTest;

TEST_F(Profile, FollowsWinsAndLosses) {
    // Each row gives the values before, the board's difficulty, the ending and the values after.
    // The second and third rows differ only in monetization: at 0.6 a loss takes 0.5 off the
    // difficulty value, at 0.5 only 0.01. A perfect win adds 0.1 to skill and a plain one 0.05,
    // but 0.98 stops at 1, and a plain win at 0.6 adds nothing. Monetization gains 0.01 in every
    // row until it reaches 1.
    enum class End { Perfect, Won, Lost };
    // Skill, difficulty, monetization.
    const std::tuple<Vec3, int, End, Vec3> cases[] = {
        {{0, 0, 0.5f}, 5, End::Lost, {0, 0, 0.51f}},
        {{0.8f, 0.9f, 0.6f}, 5, End::Lost, {0.7f, 0.4f, 0.61f}},
        {{0.8f, 0.9f, 0.5f}, 5, End::Lost, {0.7f, 0.89f, 0.51f}},
        {{0.05f, 0.5f, 0.5f}, 9, End::Lost, {0, 0.1f, 0.51f}},
        {{0.4f, 0.5f, 1}, 5, End::Lost, {0.35f, 0.3f, 1}},
        {{0.5f, 0.2f, 0}, 5, End::Perfect, {0.6f, 0.3f, 0.01f}},
        {{0.5f, 0.2f, 0}, 5, End::Won, {0.55f, 0.25f, 0.01f}},
        {{0.98f, 0.2f, 0}, 5, End::Perfect, {1, 0.25f, 0.01f}},
        {{0.6f, 0.2f, 0}, 5, End::Won, {0.6f, 0.2f, 0.01f}},
    };
    // Twice, because every scene offers a tracker and a second one would count each game again.
    Play(kOneMoveBoard);
    LoadMain();
    const char* const keys[] = {"PTT_US", "PTT_DP", "PTT_MP"};
    for (const auto& [before, boardDifficulty, end, after] : cases) {
        for (int i = 0; i < 3; ++i) Prefs::SetFloat(keys[i], before[i]);
        board().lvlDifficulty = boardDifficulty;
        // Ten moves make a win perfect and eleven a plain one, so the two values pin the boundary.
        manager().moveCount = end == End::Perfect ? 10 : 11;
        R::OnGameEnd.Invoke(end != End::Lost);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Prefs::GetFloat(keys[i]), after[i], 1e-5f)
                << keys[i] << " from " << testing::PrintToString(before);
    }
    // One event per row; a second tracker listening to the same ending would double the count.
    EXPECT_EQ(Events("PlayerType").size(), std::size(cases));
}

TEST_F(Profile, DrivesPacingAndTheCrossedMultipliers) {
    config.AdaptedGame.IsEnabled = true;
    Play(kOneMoveBoard);
    root().playerType->ShowInterstitial(nullptr, false, "FS_Test");
    EXPECT_EQ(services->ads.conditions, (sdk::InterstitialConditions{30, 45, 2, 15}));

    const GameBalancer& balancer = *root().gameBalancer;
    // A lambda, so that the balancer is asked again after PTT_DP changes; the new value must count
    // without a reload.
    const auto multipliers = [&] {
        return Vec3(balancer.GetLevel1Multiplier(), balancer.GetLevel2Multiplier(),
                    balancer.GetLevel3Multiplier());
    };
    EXPECT_THAT(multipliers(), IsNear(Vec3(2, 1.25f, 1.15f)));
    EXPECT_EQ(manager().nbMaxMoves, 11) << "the third tier, from the balancer";
    Prefs::SetFloat("PTT_DP", 1);
    // Raising PTT_DP to 1 takes all three multipliers from above 1 to below it, the first one
    // furthest: 2 becomes 0.9, while the third goes from 1.15 to 0.98.
    EXPECT_THAT(multipliers(), IsNear(Vec3(0.9f, 0.95f, 0.98f)));
}

}  // namespace
}  // namespace test
