/*
 * Checks the rules of a screen where elements are unlocked with paint and then given a colour. The
 * unlocked flags decide which elements are offered and whether the paint suffices for one; the
 * stored colour, clamped to the colours there are, decides the state of each slot. Slot states
 * then decide where the slots stand. A purchase changes the flow, since the player must pick
 * before confirming.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/rules/PaintRules.h"

namespace game {
void PrintTo(const ColorSlot& slot, std::ostream* out) {
    *out << (slot.shown ? "shown" : "hidden") << (slot.interactable ? " tappable" : "")
         << (slot.chosen ? " chosen" : "");
}
}  // namespace game

namespace test {
namespace {

using namespace game;

constexpr bool U = true;   // unlocked
constexpr bool L = false;  // locked

TEST(PaintRules, OffersEveryElementUpToTheFirstLockedOneAndTheOneAfterIt) {
    struct Case {
        const char* what;
        std::vector<bool> unlocked;
        std::vector<bool> offered;
    };
    // The first locked element counts from the front, whatever is unlocked behind it: with only
    // the second bought, the first is still the first locked one, so the offer ends at the second.
    const Case cases[] = {
        {"nothing bought", {L, L, L, L}, {U, U, L, L}},
        {"the second bought first", {L, U, L, L}, {U, U, L, L}},
        {"the first bought", {U, L, L, L}, {U, U, U, L}},
        {"the first two bought", {U, U, L, L}, {U, U, U, U}},
        {"all but the last", {U, U, U, L}, {U, U, U, U}},
        {"everything bought", {U, U, U, U}, {U, U, U, U}},
        {"a single element", {L}, {U}},
        {"no element", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(AvailableElements(c.unlocked), c.offered) << c.what;
}

TEST(PaintRules, TheDotAsksForPaintEnoughForSomeLockedElement) {
    const std::vector<int> costs{1, 2, 3, 4};
    struct Case {
        std::vector<bool> unlocked;
        int paint;
        bool canUnlock;
    };
    // With the first element unlocked, the cheapest locked one costs 2, so 1 paint is not enough
    // and 2 is.
    const Case cases[] = {
        {{L, L, L, L}, 0, false}, {{L, L, L, L}, 1, true},   {{U, L, L, L}, 1, false},
        {{U, L, L, L}, 2, true},  {{U, U, U, U}, 99, false}, {{L, L, L, L}, -3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanUnlockAny(costs, c.unlocked, c.paint), c.canUnlock) << c.paint << " paint";
}

TEST(PaintRules, ThePaintButtonFliesAtMostFiveIcons) {
    // One icon flies for each unit gained, from 0 to 5. The last two rows have differences that do
    // not fit an int, and must still land on the right end of that range.
    const std::tuple<int, int, int> cases[] = {
        {3, 3, 0},
        {4, 3, 1},
        {8, 3, 5},
        {1000, 0, 5},
        {2, 7, 0},
        {INT_MAX, INT_MIN, 5},
        {INT_MIN, INT_MAX, 0},
    };
    for (const auto& [owned, shown, icons] : cases) EXPECT_EQ(PaintIconsToFly(owned, shown), icons) << owned;
}

TEST(PaintRules, AStoredColourIsKeptWithinTheElementsColours) {
    // An element without colours gives 0 rather than -1.
    const std::tuple<int, int, int> cases[] = {{1, 3, 1}, {7, 3, 2}, {-2, 3, 0}, {2, 0, 0}};
    for (const auto& [stored, count, shown] : cases) EXPECT_EQ(ClampColor(stored, count), shown) << stored;
}

TEST(PaintRules, TheColourChoiceRaisesTheStoredColourUnlessItFollowsAPurchase) {
    const ColorSlot hidden{};
    const ColorSlot open{true, true, false};
    // The chosen slot is shown but cannot be tapped again.
    const ColorSlot chosen{true, false, true};
    // The last flag takes effect only after a purchase: here it is set and slot 0 still stays
    // open.
    EXPECT_THAT(ColorSlots(3, 3, 1, false, true), testing::ElementsAre(open, chosen, open));
    EXPECT_THAT(ColorSlots(3, 2, 0, false, false), testing::ElementsAre(chosen, open, hidden))
        << "a slot without a colour is hidden";
    EXPECT_THAT(ColorSlots(3, 3, 1, true, false), testing::ElementsAre(open, open, open))
        << "after a purchase nothing is chosen yet";
    EXPECT_THAT(ColorSlots(3, 3, 0, true, true), testing::ElementsAre(hidden, open, open))
        << "an element just bought cannot take colour 0, which looks like its locked look";
    EXPECT_THAT(ColorSlotsAfterPick(3, 3, 2), testing::ElementsAre(open, open, chosen));
}

TEST(PaintRules, TheShownColoursCloseUpAroundAHiddenSlot) {
    const ColorSlot hidden{};
    const ColorSlot open{true, true, false};
    // Shown slots are spread evenly about 0 at the given spacing, so two of them stand at -150 and
    // 150. A hidden slot keeps its entry in the result, with place 0, so that indexes still match
    // the slots.
    EXPECT_THAT(SlotPlaces({open, open, open}, 300), testing::ElementsAre(-300, 0, 300));
    EXPECT_THAT(SlotPlaces({hidden, open, open}, 300), testing::ElementsAre(0, -150, 150))
        << "after a purchase the two colours left stand centred, side by side";
    EXPECT_THAT(SlotPlaces({open, hidden, hidden}, 300), testing::ElementsAre(0, 0, 0));
    EXPECT_THAT(SlotPlaces({open, open, hidden}, 300), testing::ElementsAre(-150, 150, 0));
}

TEST(PaintRules, TheConfirmButtonWaitsForAPickAfterAPurchaseUnlessNothingIsLeftToPick) {
    EXPECT_TRUE(ConfirmShown(false, 3, true));
    // After a purchase the button is held back while a pick is still possible.
    EXPECT_FALSE(ConfirmShown(true, 3, true));
    EXPECT_FALSE(ConfirmShown(true, 1, false));
    EXPECT_TRUE(ConfirmShown(true, 1, true)) << "a single colour that is hidden would leave no way out";
}

}  // namespace
}  // namespace test
