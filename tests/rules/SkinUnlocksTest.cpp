/*
 * Checks how a growing bank of stars unlocks skins, one for every 50 stars. Skin 0 is there from
 * the start, and skin n needs n * 50 stars. The same thresholds answer several questions: whether
 * a skin is earned, which comes next, what a level has just earned and how full a progress bar is.
 * A last test covers which action the button of a skin offers.
 */
#include <gmock/gmock.h>

#include <limits>

#include "game/rules/SkinUnlocks.h"

namespace test {
namespace {

using namespace game;

constexpr int kStep = 50;
constexpr int kSkins = 4;
// The largest bank possible, where adding even one step would overflow an int.
constexpr int kFullBank = std::numeric_limits<int>::max();

TEST(SkinUnlocks, TheBankEarnsASkinEveryFiftyStars) {
    // The result is not limited to the skins there are: 1000 stars give 20, although the other
    // tests have only 4.
    const std::pair<int, int> reached[] = {{0, 0}, {49, 0}, {50, 1}, {149, 2}, {1000, 20}};
    for (const auto& [bank, skin] : reached) EXPECT_EQ(SkinReachedByBank(bank, kStep), skin) << bank;

    struct Case {
        int skin;
        int bank;
        bool earned;
    };
    // Ids outside 0 to 3 are not earned, however large the bank.
    const Case stored[] = {{0, 0, true},    {1, 49, false},   {1, 50, true},       {3, 150, true},
                           {4, 999, false}, {-1, 999, false}, {3, kFullBank, true}};
    for (const Case& c : stored) EXPECT_EQ(IsSkinEarned(c.skin, c.bank, kStep, kSkins), c.earned) << c.skin;
}

TEST(SkinUnlocks, NameTheNextSkinAndWhatItLacksUntilEveryOneIsEarned) {
    struct Case {
        int bank;
        std::optional<int> skin;
        int missing;
    };
    const Case cases[] = {{0, 1, 50},
                          {1, 1, 49},
                          {50, 2, 50},
                          {149, 3, 1},
                          {150, std::nullopt, 0},
                          {kFullBank, std::nullopt, 0}};
    for (const Case& c : cases) {
        const std::optional<NextSkin> next = NextSkinToUnlock(c.bank, kStep, kSkins);
        // Stops the test on a mismatch, so that the values below are read only when both sides
        // have one.
        ASSERT_EQ(next.has_value(), c.skin.has_value()) << c.bank;
        if (next) {
            EXPECT_EQ(std::pair(next->skinID, next->starsMissing), std::pair(*c.skin, c.missing));
        }
    }
}

TEST(SkinUnlocks, ALevelEarnsTheSkinAfterTheOneItBeganAt) {
    struct Case {
        int atStart;
        int bank;
        std::optional<int> earned;
    };
    // One skin at most is given, the one next after the starting bank: from 40 to 100 both 50 and
    // 100 are reached, yet the answer is skin 1. Starting at 150 the last skin is already earned,
    // so nothing follows.
    const Case cases[] = {
        {0, 49, std::nullopt},
        {0, 50, 1},
        {0, 120, 1},
        {40, 100, 1},
        {50, 99, std::nullopt},
        {50, 100, 2},
        {149, 150, 3},
        {150, 400, std::nullopt},
        {kFullBank, kFullBank, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkinEarnedSince(c.atStart, c.bank, kStep, kSkins), c.earned) << c.atStart << " " << c.bank;
}

TEST(SkinUnlocks, ALockedSkinShowsTheStarsItLacksAndHowFarTheBankHasCome) {
    struct Case {
        int bank, skin, missing;
        float progress;
    };
    // Progress is measured from zero, not from the previous threshold: 120 of the 150 for skin 3
    // is 0.8. A negative bank adds to what is missing, 50 + 5 = 55, but progress stops at 0. Skins
    // 0 and below need nothing and read as full.
    const Case cases[] = {
        {0, 0, 0, 1},   {-5, 0, 0, 1}, {0, 1, 50, 0},        {49, 1, 1, 0.98f},
        {50, 1, 0, 1},  {51, 1, 0, 1}, {120, 3, 30, 0.8f},   {120, 2, 0, 1},
        {-5, 1, 55, 0}, {0, -1, 0, 1}, {kFullBank, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bank << ", skin " << c.skin);
        EXPECT_EQ(StarsStillNeeded(c.bank, kStep, c.skin), c.missing);
        EXPECT_FLOAT_EQ(StarProgress(c.bank, kStep, c.skin), c.progress);
    }
}

TEST(SkinUnlocks, EachWayOfPuttingASkinOn) {
    using enum SkinChoice;
    // A video every time, chosen without one already this run, a video to unlock, unlocked already.
    const std::tuple<bool, bool, bool, bool, SkinChoice> cases[] = {
        {false, false, false, false, Select},        {false, false, true, false, Unlock},
        {false, false, true, true, Select},          {true, false, false, false, SelectWithVideo},
        {true, false, true, false, SelectWithVideo}, {true, true, false, false, Select},
        {true, true, true, false, Unlock},           {true, true, true, true, Select},
    };
    // The video for every selection comes first and hides the question of unlocking; once it is
    // waived for this run, a skin that is still locked asks to be unlocked.
    for (const auto& [everyTime, canSelect, toUnlock, unlocked, choice] : cases) {
        EXPECT_EQ(CubeSkinChoice(everyTime, canSelect, toUnlock, unlocked), choice)
            << everyTime << canSelect << toUnlock << unlocked;
    }
}

}  // namespace
}  // namespace test
