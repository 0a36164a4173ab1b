/*
 * Tests the booster rules as plain functions, with no scene: when slots unlock, how locked ones
 * are labelled, what may be drawn, and how buttons, flights and icons are worked out. Rules with a
 * threshold run from tables with rows on both sides of it. Random draws go through Outcomes, which
 * gathers the values of many draws into a set, so that a missing value fails as well as one that
 * must not occur.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "game/rules/BoosterRules.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// The classic mode's unlock levels, and the permanent mode's as the settings asset has them.
constexpr BoosterUnlocks kClassic{9, 25};
// The first number is the first level with boosters, the second the levels from one slot to the
// next: {5, 10} opens slot 1 at 14 finished levels and slot 2 at 24.
constexpr BoosterUnlocks kPermanent{5, 10};

/// Every outcome of many draws.
std::set<int> Outcomes(const std::function<int()>& draw) {
    // The fixed seed repeats the same draws at every call, so a test gives the same result on each
    // run.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(draw());
    return seen;
}

TEST(BoosterRules, SlotsUnlockOneEveryFewLevelsFromTheFirstLevelWithBoosters) {
    struct Case {
        BoosterUnlocks unlocks;
        int finished;
        int unlocked;
    };
    // The count is (finished - first + 1) / step + 1, held between 0 and the number of slots. For
    // kClassic, 32 gives 24 / 25 = 0 and so one slot, 33 gives 25 / 25 = 1 and so two. For {60,
    // 25}, -59 / 25 is -2 in integer division, and -2 + 1 is raised to 0.
    const Case cases[] = {
        // Slot 0 counts as unlocked from the start: (0 − 9 + 1) / 25 is 0.
        {kClassic, 0, 1},
        {kClassic, 32, 1},
        {kClassic, 33, 2},
        {kClassic, 57, 2},
        {kClassic, 58, 3},
        {kClassic, 500, 3},
        {kPermanent, 0, 1},
        {kPermanent, 13, 1},
        {kPermanent, 14, 2},
        {kPermanent, 24, 3},
        // Far before the first level the count would go below nothing.
        {{60, 25}, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaxPowerupCount(3, c.finished, c.unlocks), c.unlocked)
            << c.unlocks.firstLevel << " " << c.finished;
    EXPECT_EQ(MaxPowerupCount(1, 500, kClassic), 1) << "no more than there are slots";
    // With true, the count passed in gives way to a constant; with false it is used, and a
    // negative one becomes 0.
    EXPECT_EQ(SlotCount(true, 5), kPermanentSlots);
    EXPECT_EQ(SlotCount(false, 5), 5);
    EXPECT_EQ(SlotCount(false, -1), 0);
}

TEST(BoosterRules, ALockedSlotIsLabelledWithTheLevelThatOpensIt) {
    struct Case {
        int finished;
        std::optional<int> slot0, slot1, slot2;
    };
    // The label is one above the number of finished levels that opens the slot: slot 1 opens at 33
    // and says 34, slot 2 at 58 and says 59. An open slot has no label.
    const Case cases[] = {
        {0, std::nullopt, 34, 59},
        {30, std::nullopt, 34, 59},
        {32, std::nullopt, 34, 59},
        {33, std::nullopt, std::nullopt, 59},
        {57, std::nullopt, std::nullopt, 59},
        {58, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotUnlockLevel(0, c.finished, kClassic), c.slot0) << c.finished;
        EXPECT_EQ(SlotUnlockLevel(1, c.finished, kClassic), c.slot1) << c.finished;
        EXPECT_EQ(SlotUnlockLevel(2, c.finished, kClassic), c.slot2) << c.finished;
    }
}

TEST(BoosterRules, ThePanelShowsFromTheLevelBeforeTheFirstWithBoosters) {
    // With boosters from level 9, index 8 is the first to show the panel.
    const std::pair<int, bool> cases[] = {{0, false}, {7, false}, {8, true}, {9, true}, {100, true}};
    for (const auto& [levelIndex, shown] : cases)
        EXPECT_EQ(ShowsBoosters(levelIndex, 9), shown) << levelIndex;
    EXPECT_TRUE(ShowsBoosters(0, 0));
    EXPECT_TRUE(ShowsBoosters(0, 1));
}

TEST(BoosterRules, GrantsAndOffersDrawAmongMoreKindsTheFurtherThePlayerIs) {
    struct Case {
        BoosterUnlocks unlocks;
        int finished;
        std::set<int> slots;
    };
    // The number of kinds is (finished - first) / step, which grows later than the slots do. For
    // kClassic, 58 gives 49 / 25 = 1 and so slot 0 alone, 59 gives 50 / 25 = 2, and 84 gives 3.
    // Slot 1 is thus open from 33 finished levels but drawn from 59 on.
    const Case cases[] = {
        {kClassic, 40, {0}},
        {kClassic, 58, {0}},
        {kClassic, 59, {0, 1}},
        {kClassic, 60, {0, 1}},
        {kClassic, 84, {0, 1, 2}},
        {kClassic, 90, {0, 1, 2}},
        {kClassic, 120, {0, 1, 2}},
        {kPermanent, 25, {0, 1}},
        {kPermanent, 35, {0, 1, 2}},
        // Before the first level the count is 0 or negative: only bombs, and no draw over nothing.
        {kClassic, 0, {0}},
        {{60, 25}, 0, {0}},
        {kClassic, 9, {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Outcomes([&] { return DrawBoosterSlot(c.finished, c.unlocks); }), c.slots)
            << c.unlocks.firstLevel << " " << c.finished;
    }
    // (120 - 9) / 25 = 4 is more than the three slots. The count itself is not capped; SlotOfDraw
    // turns draw 3 back into slot 0.
    EXPECT_EQ(BoosterKindsOnOffer(120, kClassic), 4);
    EXPECT_THAT((std::vector{SlotOfDraw(-1), SlotOfDraw(0), SlotOfDraw(1), SlotOfDraw(2), SlotOfDraw(3)}),
                ElementsAre(0, 0, 1, 2, 0))
        << "a fourth kind counts as the bomb";
}

TEST(BoosterRules, AClassicGrantIsABombWhileTheFirstBombIsDue) {
    EXPECT_THAT((std::vector{ClassicGrant(0, false), ClassicGrant(1, false), ClassicGrant(2, false)}),
                ElementsAre(PowerupType::Bomb, PowerupType::Color, PowerupType::MovesUp));
    // The flag overrides the draw: while it is true, 400 draws give nothing but the bomb.
    EXPECT_EQ(Outcomes([] { return static_cast<int>(DrawClassicGrant(true)); }), std::set{0});
    EXPECT_EQ(Outcomes([] { return static_cast<int>(DrawClassicGrant(false)); }), (std::set{0, 1, 2}));
}

TEST(BoosterRules, StoredSlotTextsNameTheirKinds) {
    EXPECT_EQ(StoredPowerup("Bomb"), PowerupType::Bomb);
    EXPECT_EQ(StoredPowerup("Color"), PowerupType::Color);
    EXPECT_EQ(StoredPowerup("MovesUp"), PowerupType::MovesUp);
    // Names are matched whole and by case. "Empty" and unknown texts give no value, so a caller
    // has to handle nullopt.
    for (const char* ignored : {"", "Empty", "bomb", "Rocket"})
        EXPECT_EQ(StoredPowerup(ignored), std::nullopt);
    EXPECT_EQ(PowerupTypeName(PowerupType::MovesUp), "MovesUp");
}

TEST(BoosterRules, TheButtonsSpreadAcrossThePanelAndASingleOneStandsInTheMiddle) {
    EXPECT_THAT((std::vector{SlotButtonX(0, 3), SlotButtonX(1, 3), SlotButtonX(2, 3)}),
                ElementsAre(-365, 0, 365));
    // Two or three buttons reach from -365 to 365, a gap of 730 / (count - 1). A single one leaves
    // no gap to divide by and gets 0.
    EXPECT_EQ(SlotButtonX(0, 1), 0);
    EXPECT_THAT((std::vector{SlotButtonX(0, 2), SlotButtonX(1, 2)}), ElementsAre(-365, 365));
}

TEST(BoosterRules, ABombThrownFartherFliesLonger) {
    // A throw over no distance still takes a quarter of a second.
    EXPECT_FLOAT_EQ(BombFlightSeconds(25, 0), 0.25f);
    EXPECT_FLOAT_EQ(BombFlightSeconds(25, 15), 0.75f);
}

TEST(BoosterRules, AColourWithoutAnIconOfItsOwnShowsTheDefaultOne) {
    // Stands for the icon table and knows one colour, so any other has to fall back.
    const auto has = [](const std::string& key) { return key == "Color3584FF"; };
    EXPECT_EQ(SlotIconKey(PowerupType::Color, "3584FF", false, has), "Color3584FF");
    EXPECT_EQ(SlotIconKey(PowerupType::Color, "123456", false, has), kFallbackColorIcon);
    EXPECT_EQ(SlotIconKey(PowerupType::Color, "000000", false, has), kFallbackColorIcon);
    // The flag wins even over a colour that has its own icon.
    EXPECT_EQ(SlotIconKey(PowerupType::Color, "3584FF", true, has), kRainbowIcon);
    EXPECT_EQ(SlotIconKey(PowerupType::Bomb, "", false, has), "Bomb");
    EXPECT_EQ(SlotIconKey(PowerupType::Empty, "", false, has), "");
}

TEST(BoosterRules, TheRollFlickersThroughEachCandidateOnceAndNeverTwiceInARow) {
    // The repeated colour is kept once, at its first place, after the two kinds that need no
    // colour.
    EXPECT_THAT(RollCandidates({"FF5672", "3584FF", "FF5672"}),
                ElementsAre("Bomb", "MovesUp", "ColorFF5672", "Color3584FF"));
    // Of three candidates, the one shown last, 1, is left out. With a single candidate that rule
    // gives way, as nothing else could be drawn.
    EXPECT_EQ(Outcomes([] { return DrawRollIcon(3, 1, 10); }), (std::set{0, 2}));
    EXPECT_EQ(Outcomes([] { return DrawRollIcon(1, 0, 10); }), std::set{0}) << "one candidate is shown again";
}

}  // namespace
}  // namespace test
