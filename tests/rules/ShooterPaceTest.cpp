/*
 * Checks the pace of a shooting mode and the small rules around it: dissolving blocks, paying
 * storeys, skin offers, checkpoints, flying icons and keyed curves. ShotPace turns the number of
 * cubes brought into a range of gaps, and ShotClock turns frame times into shots, asking for a gap
 * through a callback. The tests drive the clock at a fixed 60 frames a second, so they run without
 * waiting.
 */
#include <gmock/gmock.h>

#include "game/rules/ShooterPace.h"

namespace test {
namespace {

using namespace game;
constexpr float kFrame = 1.0f / 60;

TEST(ShooterPace, TheGapBetweenShotsShrinksWithTheCubesBroughtAndIsFixedFromFiveHundred) {
    struct Case {
        int cubes;
        bool fast;
        float longest;
    };
    // 150 cubes are halfway: a whole-number division would leave them at the slowest pace.
    const Case cases[] = {{0, false, 0.06f},   {20, false, 0.06f},  {99, false, 0.06f},
                          {150, false, 0.05f}, {200, false, 0.04f}, {250, false, 0.04f},
                          {499, false, 0.04f}, {500, true, 0.04f},  {600, true, 0.04f}};
    for (const Case& c : cases) {
        const ShotPace pace = ShotPace::For(c.cubes);
        EXPECT_EQ(pace.fast, c.fast) << c.cubes;
        EXPECT_FLOAT_EQ(pace.timeBetweenCube, c.longest) << c.cubes;
        // The random number picks a gap between half the longest and the longest; the fast pace
        // ignores it and uses 0.01 s.
        EXPECT_FLOAT_EQ(pace.Gap(0), c.fast ? 0.01f : c.longest / 2) << c.cubes;
        EXPECT_FLOAT_EQ(pace.Gap(1), c.fast ? 0.01f : c.longest) << c.cubes;
    }
}

/// The times at which shots leave while the finger stays down from the start, until the cubes run out
/// or `seconds` have passed.
std::vector<float> ShotTimes(int cubes, float random01, float seconds) {
    const ShotPace pace = ShotPace::For(cubes);
    ShotClock clock;
    std::vector<float> times;
    // Frames count from 1, because a shot is reported at the end of the frame that releases it.
    for (int frame = 1; frame * kFrame <= seconds; ++frame) {
        // Once every cube has been shot the clock is told that nothing is ready, which ends the
        // series.
        const bool ready = std::ssize(times) < cubes;
        if (clock.Frame(kFrame, ready, [&] { return pace.Gap(random01); })) times.push_back(frame * kFrame);
    }
    return times;
}

TEST(ShooterPace, ShotsLeaveAfterTwoSecondsAndThenAtTheirPaceOverAFixedClock) {
    struct Case {
        int cubes;
        float random01;
        int shotsInFourSeconds;
    };
    // Two seconds of shooting after the first two: every gap on average, or one a frame once the gap is
    // shorter than a frame.
    const Case cases[] = {
        {20, 1, 20},       // 0.06 s apart would make 33, but there are only 20 cubes
        {20, 0, 20},       //
        {150, 1, 41},      // 0.05 s apart: 2 / 0.05 + the first
        {150, 0, 81},      // 0.025 s apart
        {600, 0.5f, 120},  // one a frame
    };
    for (const Case& c : cases) {
        const std::vector<float> times = ShotTimes(c.cubes, c.random01, 4);
        ASSERT_FALSE(times.empty()) << c.cubes;
        // The wait belongs to a default-made clock; the finger has been down since the first frame
        // here.
        EXPECT_GE(times.front(), 2.0f) << "never before two seconds, finger down or not";
        EXPECT_LE(times.front(), 2.0f + 1.5f * kFrame);
        // One shot either way is allowed, since gaps and frames do not line up exactly.
        EXPECT_NEAR(std::ssize(times), c.shotsInFourSeconds, 1) << c.cubes << " at " << c.random01;
        // No two shots may share a frame; the factor leaves room for float rounding.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], kFrame * 0.99f);
    }
    const std::vector<float> twenty = ShotTimes(20, 1, 10);
    // Twenty shots have 19 gaps between them, about 1.14 s in all.
    EXPECT_NEAR(twenty.back() - twenty.front(), 19 * 0.06, 2 * kFrame) << "20 cubes at the longest gap";
}

TEST(ShooterPace, AfterAPauseShotsFollowFrameByFrameUntilTheClockHasCaughtUp) {
    const ShotPace pace = ShotPace::For(20);
    // Starting at 0 leaves out the opening two seconds, so time owed builds up from the first
    // frame.
    ShotClock clock(0);
    int shots = 0;
    // Half a second without the finger, then one second with it.
    for (int frame = 0; frame < 30; ++frame) clock.Frame(kFrame, false, [&] { return pace.Gap(1); });
    int frameByFrame = 0;
    for (int frame = 0; frame < 60; ++frame) {
        if (clock.Frame(kFrame, true, [&] { return pace.Gap(1); })) {
            ++shots;
            // The equality holds only while every frame so far has fired. Each shot uses up 0.06 s
            // and a frame brings back 1/60 s, so the 0.5 s owed shrinks by about 0.043 s a frame
            // and lasts some 11 frames.
            if (shots == frame + 1) ++frameByFrame;
        }
    }
    EXPECT_GE(frameByFrame, 10) << "the half second owed is shot off at one a frame";
    // All 1.5 s count towards shots, including the half second without the finger: 1.5 / 0.06 =
    // 25.
    EXPECT_NEAR(shots, 1.5 / 0.06, 1.5);
}

TEST(ShooterPace, ABlockDissolvesFromThreeThroughTwoPointTwoToMinusOne) {
    EXPECT_FLOAT_EQ(kEmptyDissolve, 3);
    // The value runs in a straight line from 2.2 to -1, so halfway it is 2.2 - 1.6 = 0.6. The
    // empty state, 3, lies outside that range.
    EXPECT_FLOAT_EQ(DissolveValue(0), 2.2f);
    EXPECT_FLOAT_EQ(DissolveValue(0.5f), 0.6f);
    EXPECT_FLOAT_EQ(DissolveValue(1), -1);
}

TEST(ShooterPace, StoreysPayEveryTimeWhenFillingAndEveryFourthInThePlainVariant) {
    for (const int completed : {1, 2, 3, 4, 5, 8}) {
        EXPECT_TRUE(StoreyPays(true, completed));
        EXPECT_EQ(StoreyPays(false, completed), completed % 4 == 0) << completed;
    }
}

TEST(ShooterPace, ASkinIsOfferedAtTheFirstThresholdAboveTheReferenceAndNeverForABadStep) {
    struct Case {
        int atBeginning, bank, step, skins;
        std::optional<int> offered;
    };
    // Skin n belongs to the threshold n * step, and ids run below the number of skins: from 180
    // the next threshold is 200, which would be skin 4 of 4.
    const Case cases[] = {
        {0, 49, 50, 5, std::nullopt},
        {0, 50, 50, 5, 1},
        {30, 120, 50, 5, 1},  // two passed: the lower one
        {50, 99, 50, 5, std::nullopt},
        {50, 100, 50, 5, 2},
        {180, 250, 50, 4, std::nullopt},  // no skin 4
        {0, 500, 0, 5, std::nullopt},
        {0, 500, -5, 5, std::nullopt},  // no division
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShooterSkinOffer(c.atBeginning, c.bank, c.step, c.skins), c.offered)
            << c.atBeginning << " to " << c.bank << " by " << c.step;
}

TEST(ShooterPace, TheCheckpointMovesOnSevenUnitsPastIt) {
    // Checkpoints are 20 apart, starting at 20: the one at 20 holds until 27, the one at 40 until
    // 47.
    const std::pair<float, int> cases[] = {{0, 20},  {5, 20},  {25, 20}, {26.9f, 20}, {27, 40},
                                           {30, 40}, {45, 40}, {50, 60}, {60, 60},    {65, 60}};
    for (const auto& [height, checkpoint] : cases) EXPECT_EQ(CheckpointFor(height), checkpoint) << height;
}

TEST(ShooterPace, TheMapButtonFliesAnIconForEveryThreeCubesUpToThirty) {
    // Only the cubes gained count, and a remainder is dropped: 12 - 10 = 2 gives no icon. A
    // falling count gives none either.
    const std::tuple<int, int, int> cases[] = {{0, 90, 30}, {0, 200, 30}, {10, 12, 0},
                                               {0, 2, 0},   {0, 30, 10},  {50, 20, 0}};
    for (const auto& [shown, cubes, icons] : cases) EXPECT_EQ(CountUpIcons(shown, cubes), icons) << cubes;
}

TEST(ShooterPace, ACurveIsStraightBetweenItsKeysAndFlatBeyond) {
    const Curve curve{{{0, 0}, {100, 50}, {300, 90}}};
    // At 200, halfway between the keys at 100 and 300, the value is halfway from 50 to 90, which
    // is 70.
    const std::pair<float, float> cases[] = {{-10, 0}, {0, 0}, {50, 25}, {100, 50}, {200, 70}, {900, 90}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve{}.Evaluate(3), 0);
}

}  // namespace
}  // namespace test
