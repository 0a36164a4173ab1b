/*
 * Checks tweens by stepping time and reading the values they drive. The fixture supplies a target
 * that owns the tweens, a float for them to move and a counter for their callbacks, so a test can
 * compare both the value reached and how often a callback ran. Steps range from single frames to
 * one long jump, because the outcome must not depend on how time is cut up.
 */
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

class Tweening : public EngineTest {
protected:
    // Linear easing lets the expected values be worked out by hand: halfway through the time is
    // halfway to the end.
    Tween ValueTo(float end, float seconds) {
        return Tweens::Field(target, value, end, seconds).SetEase(Ease::Linear);
    }

    Transform* target = GameObject::Create("Target")->transform();
    float value = 0;
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST(Eases, FollowTheStandardCurves) {
    // The Back and Elastic rows leave the range 0 to 1, so a curve's result must not be clamped.
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuint, 0.75f, 0.98438f},   {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, 0.86603f},       {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f},   {Ease::OutElastic, 0.5f, 1.01563f},
        {Ease::InOutElastic, 0.4f, -0.11746f}, {Ease::OutBounce, 0.5f, 0.76563f},
    };
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4f) << static_cast<int>(ease);
}

TEST_F(Tweening, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        float seconds, expected;
        bool ended;
    };
    // After 1.25 s a one-second tween is a quarter into its second loop: Restart gives 0.25, Yoyo
    // runs backwards and gives 0.75. An even number of Yoyo loops ends at the start value, an odd
    // number at the end value.
    for (const Case c : {Case{3, LoopType::Restart, 1.25f, 0.25f, false},
                         {2, LoopType::Yoyo, 1.25f, 0.75f, false},
                         {2, LoopType::Yoyo, 9, 0, true},
                         {3, LoopType::Yoyo, 9, 1, true},
                         {Tween::kForever, LoopType::Yoyo, 100.5f, 0.5f, false}}) {
        value = 0;
        const Tween tween = ValueTo(1, 1).SetLoops(c.loops, c.type);
        runtime->Step(c.seconds);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_NE(tween.IsActive(), c.ended);
        // The cases that have not ended would go on writing to the shared value during the next
        // case.
        tween.Kill();
    }
}

TEST_F(Tweening, StartsFromWhereTheValueIsAfterTheDelay) {
    ValueTo(20, 1).SetDelay(1).SetEase([](float t) { return t * t; }).OnStart(count);
    StepSeconds(0.5f);
    EXPECT_EQ(completions, 0);
    value = 10;
    StepSeconds(1);
    // Half a second after the delay the ease gives 0.5 * 0.5 = 0.25, and 10 + 0.25 * (20 - 10) =
    // 12.5. Had the start value been read at creation, when it was 0, the result would be 5.
    EXPECT_NEAR(value, 12.5f, 1e-3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, IsKilledOrCompletedById) {
    ValueTo(1, 1).SetId("Killed").OnComplete(count);
    StepSeconds(0.5f);
    EXPECT_TRUE(Tweens::IsTweening("Killed"));
    Tweens::Kill("Killed");
    EXPECT_FALSE(Tweens::IsTweening("Killed"));
    StepSeconds(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);

    ValueTo(3, 1).SetId("Completed").OnComplete(count);
    Tweens::Complete("Completed");
    // Complete moves the value to its end at once, without a step.
    EXPECT_EQ(value, 3);
    ValueTo(4, 1).SetId("Both").OnComplete(count);
    Tweens::Kill("Both", true);
    StepSeconds(2);
    EXPECT_EQ(value, 4);
    // One completion comes from Complete and one from Kill with true; the two seconds stepped
    // since then must not add a third.
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweening, EndsQuietlyWhenItsTargetIsDestroyed) {
    const Tween tween = TweenScale(target, 2, 1).OnComplete(count);
    TweenSequence().Append(TweenPosition(target, {1, 1, 1}, 1).OnComplete(count)).SetLoops(2);
    Step();
    Destroy(target->gameObject());
    // Three seconds outlast both the one-second tween and the two loops of the sequence, so a
    // surviving one would have called back by now.
    StepSeconds(3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, EndsInTheSameStateHoweverTimeIsSliced) {
    for (const int steps : {1, 7, 1000}) {
        value = 0;
        completions = 0;
        float joined = 0, chained = 0;
        TweenSequence()
            .Append(ValueTo(1, 0.1f))
            .AppendCallback(count)
            .AppendInterval(0.1f)
            .Append(ValueTo(3, 0.2f))
            .Join(Tweens::Field(target, joined, 8.0f, 0.1f))
            .SetLoops(Tween::kForever);
        Tweens::DelayedCall(target, 0.6f,
                            [&] { Tweens::Field(target, chained, 1.0f, 1).SetEase(Ease::Linear); });
        for (int i = 0; i < steps; ++i) runtime->Step(1.1f / steps);

        // One loop lasts 0.4 s, so 1.1 s is 0.3 s into the third: halfway from 1 to 3. The
        // callback is due at 0.1, 0.5 and 0.9 s, three times, even when a single step passes them
        // all.
        EXPECT_NEAR(value, 2, 1e-3f) << steps;
        EXPECT_NEAR(joined, 8, 1e-3f) << steps;
        // The tween made at 0.6 s has run for 0.5 s. With a single step this holds only if it is
        // given the time left over after the call that made it.
        EXPECT_NEAR(chained, 0.5f, 1e-3f) << steps;
        EXPECT_EQ(completions, 3) << steps;
        // The endless sequence and the chained tween still refer to locals of this loop body, so
        // they must go before those do.
        Tweens::KillAll();
    }
}

TEST_F(Tweening, AYoyoSequenceRetracesItsSteps) {
    // Two seconds forward and two back, read every half second. On the way back the second tween
    // is undone before the first.
    TweenSequence().Append(ValueTo(1, 1)).Append(ValueTo(5, 1)).SetLoops(2, LoopType::Yoyo);
    for (const float expected : {0.5f, 1.0f, 3.0f, 5.0f, 3.0f, 1.0f, 0.5f, 0.0f}) {
        runtime->Step(0.5f);
        EXPECT_NEAR(value, expected, 1e-4f);
    }
}

TEST_F(Tweening, APathPassesThroughItsWaypointsAndAPunchLeavesNoTrace) {
    const MaterialPtr material = Material::Lit(kWhite);
    TweenPath(target, {{1, 2, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
    TweenPunchScale(target, Vec3(0.5f), 1, 1, 1);
    TweenPunchRotation(target, {0, 0, 20}, 1, 1, 1);
    TweenFloat(material.get(), "_Emission", 2, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_THAT(target->position(), IsNear(Vec3(1, 2, 0)));
    EXPECT_GT(target->localScale.x, 1.2f);
    EXPECT_GT(glm::degrees(glm::angle(target->localRotation)), 10);
    EXPECT_NEAR(material->GetFloat("_Emission"), 1, 1e-4f);
    StepSeconds(0.5f);
    EXPECT_THAT(target->position(), IsNear(Vec3(4, 0, 0)));
    // Compared exactly, not nearly: a punch must put back the very value it started from, or
    // repeated punches would drift.
    EXPECT_EQ(target->localScale, Vec3(1));
    EXPECT_EQ(target->localRotation, kNoRotation);
}

}  // namespace
}  // namespace test
