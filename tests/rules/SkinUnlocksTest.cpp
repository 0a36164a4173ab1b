#include <gmock/gmock.h>

#include <limits>

#include "game/rules/SkinUnlocks.h"

namespace test {
namespace {

using namespace game;

constexpr int kStep = 50;
constexpr int kSkins = 4;
constexpr int kFullBank = std::numeric_limits<int>::max();

TEST(SkinUnlocks, TheBankEarnsASkinEveryFiftyStars) {
    const std::pair<int, int> reached[] = {{0, 0}, {49, 0}, {50, 1}, {149, 2}, {1000, 20}};
    for (const auto& [bank, skin] : reached) EXPECT_EQ(SkinReachedByBank(bank, kStep), skin) << bank;

    struct Case {
        int skin;
        int bank;
        bool earned;
    };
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

}  // namespace
}  // namespace test
