/*
 * Checks which combo counts earn a praise word and how the count is written, with the default
 * thresholds and with a set of its own.
 */
#include <gmock/gmock.h>

#include "game/rules/ComboPraise.h"

namespace test {
namespace {

using namespace game;

TEST(ComboPraise, AWordOnExactlyThreeCountsAndMarksFromTwelve) {
    const ComboThresholds thresholds;
    // By default 5, 10 and 18 earn a word; the text gains one mark at 12 and a second at 19.
    const std::tuple<int, std::optional<Praise>, const char*> cases[] = {
        {4, {}, "4"},     {5, Praise::Nice, "5"}, {9, {}, "9"},    {10, Praise::Great, "10"},
        {11, {}, "11"},   {12, {}, "12!"},        {17, {}, "17!"}, {18, Praise::Amazing, "18!"},
        {19, {}, "19!!"},
    };
    for (const auto& [combo, praise, text] : cases) {
        const std::optional<PraiseLook> look = PraiseFor(combo, thresholds);
        EXPECT_EQ(look ? std::optional(look->praise) : std::nullopt, praise) << combo;
        EXPECT_EQ(ComboCountText(combo), text);
    }
    // The thresholds come from the root, and only an exact count earns a word.
    EXPECT_EQ(PraiseFor(7, {7, 8, 9})->praise, Praise::Nice);
    EXPECT_FALSE(PraiseFor(6, {7, 8, 9}));
}

}  // namespace
}  // namespace test
