/*
 * Checks the bursts of icons and amounts that fly to a target when a reward is paid. The fixture
 * builds a canvas, a target and an animator, and Burst records when icons land and when the burst
 * ends. Tests step frames and compare those times with the animator's counts of moving and ready
 * objects. Two of them cut a flight short, by switching the animator off or by loading another
 * scene, and expect the outstanding callbacks all the same.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/scenes/MetaUi.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

class RewardAnimator : public GameTest {
protected:
    void SetUp() override {
        canvas = Canvas::Create("Canvas");
        target = AddElement(canvas->transform(), "Target", {300, 700}, {0, 0});
        animator = AddRewardAnimator(canvas->transform(), target);
    }
    /// The callbacks write to this fixture, which goes before the objects do.
    void TearDown() override {
        // The reference reads as false once a scene load has destroyed the animator, and then
        // there is nothing left to clear.
        if (animator) animator->Clear();
        GameTest::TearDown();
    }
    /// Starts a burst that counts its landings and its end, with the time of each.
    void Burst(int steps, float delay = 0, bool useText = false, bool useCurrency = true, int qty = 10) {
        // Copied into both callbacks, so that overlapping bursts are each timed from their own
        // start.
        const double start = Time::time();
        animator->AnimateCurrency(
            qty, steps, nullptr, nullptr, {150, 150}, useText, useCurrency,
            [this, start] { tickTimes.push_back(Time::time() - start); },
            [this, start] { endTimes.push_back(Time::time() - start); }, delay);
    }

    Canvas* canvas = nullptr;
    RectTransform* target = nullptr;
    // A Ref and not a plain pointer, because tests ask whether the animator still exists.
    Ref<OldGenericRewardAnimator> animator;
    // Seconds since the start of the burst that made the call. Bursts running together add to the
    // same lists.
    std::vector<double> tickTimes, endTimes;
};

TEST_F(RewardAnimator, LandsEachIconWithATickAndEndsWhenTheLastHasLanded) {
    // The end, in seconds: gaps shrink and flights shorten, so from 13 icons on the end comes at 1.09 s.
    const std::tuple<int, float, double> cases[] = {
        {1, 0, 0.7}, {5, 0, 0.91}, {13, 0, 1.09}, {50, 0, 1.09}, {1, 0.5f, 1.2}};
    for (const auto& [steps, delay, end] : cases) {
        SCOPED_TRACE(steps);
        tickTimes.clear();
        endTimes.clear();
        Burst(steps, delay);
        // Stops two frames short of the end, where nothing may have ended, then goes three frames
        // on, to one frame past it.
        StepSeconds(end - 2 * kFrame);
        EXPECT_TRUE(endTimes.empty());
        EXPECT_LT(tickTimes.size(), static_cast<std::size_t>(steps));
        StepSeconds(3 * kFrame);
        ASSERT_EQ(endTimes.size(), 1u);
        EXPECT_NEAR(endTimes[0], end, 1.5 * kFrame);
        EXPECT_EQ(tickTimes.size(), static_cast<std::size_t>(steps));
        // A flight takes 0.7 s after the delay: with a delay of 0.5 s the single icon lands at 1.2
        // s, which is also the end.
        EXPECT_NEAR(tickTimes.front(), delay + 0.7, 1.5 * kFrame) << "icon 0 lands first";
        StepSeconds(1);
        EXPECT_EQ(endTimes.size(), 1u);
    }
}

TEST_F(RewardAnimator, FliesTheIconsFromTheOriginToTheTarget) {
    Burst(3);
    StepSeconds(0.05f);
    ASSERT_EQ(animator->MovingItemCount(), 3u);
    const Transform* pool = animator->references.DefaultLayer;
    std::vector<const GameObject*> icons;
    for (const Transform* child : animator->transform()->children()) {
        // The pool is itself a child of the animator and is passed over, as are hidden children
        // and those without an image.
        if (child != pool && child->gameObject()->activeSelf() && child->gameObject()->GetComponent<Image>())
            icons.push_back(child->gameObject());
    }
    ASSERT_EQ(icons.size(), 3u);
    for (const GameObject* icon : icons) {
        // The limit is 100 canvas units, turned into screen units by the scale factor, with 1 to
        // spare.
        EXPECT_LT(
            glm::distance(icon->transform()->position(), animator->references.DefaultOrigin->position()),
            100.0f * canvas->scaleFactor() + 1);
        EXPECT_EQ(icon->GetComponent<Image>()->sprite.path, "Sprites/star");
        EXPECT_EQ(icon->transform()->AsRect()->sizeDelta, Vec2(150));
    }
    // This makes 0.73 s in total, just past the 0.7 s at which the first icon lands.
    StepSeconds(0.68f);
    EXPECT_THAT(icons.front()->transform()->position(), IsNear(target->position()));
    EXPECT_FALSE(icons.front()->activeSelf()) << "hidden on arrival";
}

TEST_F(RewardAnimator, ShowsTheCrownInCoinMode) {
    config.CoinSystem.IsEnabled = true;
    // SetUp built the animator before coin mode was switched on, so the picture has to follow the
    // setting in force at the burst.
    RemoteConfigLoader::Use(config);
    Burst(1);
    ASSERT_EQ(animator->MovingItemCount(), 1u);
    bool crown = false;
    for (const Image* image : FindObjectsOfType<Image>())
        crown = crown || image->sprite.path == "Sprites/crown";
    EXPECT_TRUE(crown);
}

TEST_F(RewardAnimator, NothingToShowEndsAtOnce) {
    // Pairs of amount and icon count. Either one at zero leaves nothing to show, even with text
    // and icons both asked for.
    for (const auto& [qty, steps] : {std::pair(0, 5), std::pair(5, 0)}) {
        endTimes.clear();
        Burst(steps, 0, true, true, qty);
        EXPECT_EQ(endTimes.size(), 1u) << "before the call returns";
        EXPECT_EQ(animator->MovingItemCount() + animator->MovingTextCount() + animator->PlayingCount(), 0u);
    }
}

TEST_F(RewardAnimator, TheAmountAloneRisesAndTheEndComesASecondAfterIt) {
    // With useCurrency off, the 4 steps bring neither icons nor ticks. The amount is still hidden
    // at 0.65 s, shows by 0.75 s, and the end follows at 1.7 s.
    Burst(4, 0.2f, true, false, 25);
    EXPECT_EQ(animator->MovingItemCount(), 0u);
    ASSERT_EQ(animator->MovingTextCount(), 1u);
    const Text* text = nullptr;
    // Hidden texts are searched too, because the amount is not on show yet.
    for (const Text* found : FindObjectsOfType<Text>(true)) {
        if (found->text == "+ 25") text = found;
    }
    ASSERT_TRUE(text);
    StepSeconds(0.65f);
    EXPECT_FALSE(IsShown(text));
    StepSeconds(0.1f);
    EXPECT_TRUE(IsShown(text));
    StepSeconds(0.9f);
    EXPECT_TRUE(endTimes.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(endTimes.size(), 1u);
    EXPECT_NEAR(endTimes[0], 1.7, 1.5 * kFrame);
    EXPECT_TRUE(tickTimes.empty());
    EXPECT_FALSE(IsShown(text)) << "back in its pool, though its fade had a second to go";
}

TEST_F(RewardAnimator, ReusesItsIconsOnceThePoolHoldsEnough) {
    Burst(50, 0, true);
    // Past the 1.09 s a burst of 50 takes, so its icons and its amount are back in the pool.
    StepSeconds(1.2f);
    EXPECT_EQ(animator->ReadyItemCount(), 50u);
    EXPECT_EQ(animator->ReadyTextCount(), 1u);
    const std::size_t objects = World::objects().size();
    // Takes 30 of the 50 waiting icons and the one waiting text, so 20 icons stay behind and the
    // world gains no object.
    Burst(30, 0, true);
    EXPECT_EQ(World::objects().size(), objects);
    EXPECT_EQ(animator->ReadyItemCount(), 20u);
    StepSeconds(1.2f);
    EXPECT_EQ(animator->ReadyItemCount(), 50u);
    EXPECT_EQ(animator->MovingItemCount(), 0u);
}

TEST_F(RewardAnimator, StoppedMidFlightItStillPaysEveryIconAndEndsEachBurstOnce) {
    Burst(20);
    // By 0.75 s this burst has landed nothing, since its first icon is due at 1.2 s. The stop
    // therefore has to pay for icons that had barely set out as well as for those near the target.
    Burst(3, 0.5f, true);
    StepSeconds(0.75f);
    ASSERT_GE(tickTimes.size(), 1u);
    ASSERT_LT(tickTimes.size(), 23u);
    animator->gameObject()->SetActive(false);
    // Checked without a step in between: switching the object off pays all 20 + 3 icons within the
    // call.
    EXPECT_EQ(tickTimes.size(), 23u);
    EXPECT_EQ(endTimes.size(), 2u);
    EXPECT_EQ(animator->MovingItemCount() + animator->MovingTextCount() + animator->PlayingCount(), 0u);
    EXPECT_EQ(animator->ReadyItemCount(), 23u);
    for (const Transform* child : animator->references.DefaultLayer->children())
        EXPECT_FALSE(child->gameObject()->activeSelf()) << child->gameObject()->name;

    // Switching it on again must not take up the old flights.
    animator->gameObject()->SetActive(true);
    StepSeconds(2);
    EXPECT_EQ(tickTimes.size(), 23u) << "nothing lands twice";
    EXPECT_EQ(endTimes.size(), 2u);
}

TEST_F(RewardAnimator, AFlightCutShortByASceneLoadStillPaysEverything) {
    LoadMain();
    // Held by reference, not by address: the next scene's animator may be allocated where this one was.
    const Ref<OldGenericRewardAnimator> inScene = OldGenericRewardAnimator::Instance();
    ASSERT_TRUE(inScene);
    ASSERT_FALSE(animator) << "went with the scene before";
    int paid = 0, ended = 0;
    // The tick also writes to the preferences, which shows that a callback run during the scene
    // change can still store what it pays.
    inScene->AnimateCurrency(
        40, 40, nullptr, nullptr, {150, 150}, true, true, [&paid] { Prefs::SetInt("Paid", ++paid); },
        [&ended] { ++ended; });
    StepSeconds(0.75f);
    ASSERT_LT(paid, 40);
    SceneManager::LoadScene("MapMenu");
    Step();
    EXPECT_EQ(std::tuple(paid, Prefs::GetInt("Paid"), ended), std::tuple(40, 40, 1));
    EXPECT_FALSE(inScene) << "went with its scene";
    EXPECT_TRUE(OldGenericRewardAnimator::Instance());
}

TEST_F(RewardAnimator, IsOnePerSceneAndFindsTheCanvasAboveAnything) {
    const Ref<OldGenericRewardAnimator> second = AddRewardAnimator(canvas->transform(), nullptr);
    // The surplus animator is gone only after a frame, so the step has to come before the check.
    Step();
    EXPECT_FALSE(second) << "a second one leaves";
    EXPECT_EQ(OldGenericRewardAnimator::Instance(), animator.get());
    EXPECT_EQ(OldGenericRewardAnimator::FindRootCanvasTransform(target), canvas->transform());
    Transform* loose = GameObject::Create("Loose")->transform();
    // With no canvas above it, the object itself is the answer.
    EXPECT_EQ(OldGenericRewardAnimator::FindRootCanvasTransform(loose), loose);
}

}  // namespace
}  // namespace test
