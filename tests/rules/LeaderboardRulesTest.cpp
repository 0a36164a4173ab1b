#include <gmock/gmock.h>

#include <numeric>

#include "game/rules/LeaderboardRules.h"
#include "game/rules/PlayerName.h"

namespace test {
namespace {

using namespace game;

/// 500 entries from 9,980 down in steps of 20, with entries 9 and 10 (ranks 10 and 11) level and the last
/// ten at 3.
std::vector<int> ShippedLikeScores() {
    std::vector<int> scores(500, 3);
    for (int i = 0; i < 490; ++i) scores[i] = 9980 - 20 * i;
    scores[10] = scores[9];
    return scores;
}

TEST(LeaderboardRank, TheBankTakesThePlaceOfTheFirstEntryItTiesOrBeats) {
    const std::vector<int> scores = ShippedLikeScores();
    const std::tuple<const char*, int, int> cases[] = {
        {"above the best", 20000, 1},
        {"level with the best", 9980, 1},
        {"between the second and third", 9950, 3},
        {"level with the third", 9940, 3},
        {"level with two entries takes the first of them", scores[9], 10},
        {"level with the last ten", 3, 491},
        {"below the last", 2, 500},
        {"an empty bank", 0, 500},
        {"a bank in debt", -5, 500},
    };
    for (const auto& [what, bank, rank] : cases) EXPECT_EQ(RankForBank(scores, 500, bank), rank) << what;

    // Rank 11 when the entry above scores higher.
    std::vector<int> apart = scores;
    apart[9] += 5;
    EXPECT_EQ(RankForBank(apart, 500, apart[10]), 11);
    // Only the first `amountOfPeople` entries count, and an empty list leaves the player first.
    EXPECT_EQ(RankForBank(scores, 100, 0), 100);
    EXPECT_EQ(RankForBank({}, 500, 0), 1);
    EXPECT_EQ(RankForBank(scores, 0, 0), 1);
}

TEST(LeaderboardWindow, ShowsSixtyRanksAroundThePlayersWithThePlayerInPlaceOfItsOwnRank) {
    const std::tuple<int, int, int> cases[] = {{1, 1, 60},      {30, 1, 60},     {31, 3, 62},
                                               {200, 172, 231}, {469, 441, 500}, {470, 441, 500},
                                               {500, 441, 500}};
    for (const auto& [rank, first, last] : cases) {
        SCOPED_TRACE(rank);
        const LeaderboardWindow window = WindowAround(rank, 500);
        EXPECT_EQ(std::pair(window.firstRank, window.lastRank), std::pair(first, last));
        ASSERT_EQ(window.Rows(), 60);
        // Down the window the ranks follow one another, the player's among them.
        for (int row = 0; row < window.Rows(); ++row) {
            const int entry = window.EntryOnRow(row);
            EXPECT_EQ(entry == 0 ? rank : entry, first + row);
            EXPECT_NE(entry, rank) << "the player stands in for its own entry";
        }
    }
    // A list too short for a window shows the player alone.
    const LeaderboardWindow none = WindowAround(1, 0);
    EXPECT_EQ(none.Rows(), 1);
    EXPECT_EQ(none.PlayerRow(), 0);
}

TEST(LeaderboardPage, KeepsThePlayerOnTheSeventhRowUntilTheLastRanks) {
    struct Case {
        int rank;
        int playerRow;
        bool atBottom;
        int firstEntry, lastEntry;
    };
    const Case cases[] = {
        {1, 0, false, 2, 11},      {5, 4, false, 1, 11},      {8, 7, false, 1, 11},
        {300, 7, false, 293, 303}, {497, 7, false, 490, 500}, {498, 8, true, 490, 500},
        {500, 10, true, 490, 499},
    };
    for (const Case& c : cases) {
        const LeaderboardPage page = PageFor(c.rank, 500, 11);
        EXPECT_EQ(std::pair(page.playerRow, page.atBottom), std::pair(c.playerRow, c.atBottom)) << c.rank;
        std::vector<int> shown;
        for (int row = 0; row < 11; ++row) {
            if (row != page.playerRow) shown.push_back(page.EntryOnRow(row));
        }
        EXPECT_EQ(std::pair(shown.front(), shown.back()), std::pair(c.firstEntry, c.lastEntry)) << c.rank;
        EXPECT_EQ(std::ranges::count(shown, c.rank), 0) << "the player stands in for its own entry";
    }
    // Rank 5: ranks 1 to 4 above the player and 6 upward below.
    const LeaderboardPage five = PageFor(5, 500, 11);
    EXPECT_EQ(five.EntryOnRow(3), 4);
    EXPECT_EQ(five.EntryOnRow(5), 6);
    // An empty list still leaves the player a row of the page.
    EXPECT_EQ(PageFor(1, 0, 11).playerRow, 10);
}

TEST(LeaderboardClimb, CountsInHalfASecondAndCentresWithinTheList) {
    EXPECT_EQ(CountedTo(40, 20, 0), 40);
    EXPECT_EQ(CountedTo(40, 20, 0.25f), 30);
    EXPECT_EQ(CountedTo(41, 20, 0.25f), 30) << "30.5 goes to the even number";
    EXPECT_EQ(CountedTo(40, 20, 0.5f), 20);
    EXPECT_EQ(CountedTo(40, 20, 3), 20);

    EXPECT_FLOAT_EQ(ScrollToCentre(30, 60, 4), 28.5f);
    EXPECT_FLOAT_EQ(ScrollToCentre(0, 60, 4), 0);
    EXPECT_FLOAT_EQ(ScrollToCentre(59, 60, 4), 56);
    EXPECT_FLOAT_EQ(ScrollToCentre(2, 3, 4), 0) << "a list shorter than the view stays at its top";
}

TEST(PlayerName, KeepsWholeCharactersWithinTheLimitAndNoControls) {
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";  // one emoji of five code points
    const std::string thumb = "\U0001F44D\U0001F3FD";                         // with its skin tone
    const std::string combined = "Zoe\u0308";                                 // e and a combining diaeresis
    const auto marks = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "\u0301";  // two bytes each
        return text;
    };
    const auto families = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += family;  // eighteen bytes each
        return text;
    };
    const std::tuple<std::string, std::string> cases[] = {
        {"<color=red>Ann</color>", "<color=red>Ann</"},
        {"<b>Anna</b>", "<b>Anna</b>"},
        {std::string(200, 'x'), std::string(16, 'x')},
        {std::string(30, 'x') + "\n", std::string(16, 'x')},
        {"Tab\tNew\nline\x7F\u0085\u2028", "TabNewline"},
        {combined + std::string(13, '.') + combined, combined + std::string(13, '.')},
        {combined + std::string(11, '.') + thumb + family, combined + std::string(11, '.') + thumb + family},
        {std::string(15, '.') + family + family, std::string(15, '.') + family},
        {"\xFF\xFE", "\uFFFD\uFFFD"},
        {"", ""},
        // In bytes too: one character may carry thousands of marks.
        {"a" + marks(5000), "a" + marks(63)},
        {"Boa" + marks(5000), "Bo"},
        {families(16), families(7)},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(CleanPlayerName(typed), kept) << typed;
    EXPECT_EQ(CleanPlayerName("日本語の名前です日本語の名前です日本語"), "日本語の名前です日本語の名前です");
}

}  // namespace
}  // namespace test
