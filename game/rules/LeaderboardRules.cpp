/*
 * Works out the player's rank for a star bank, which ranks or rows to show around it, and the
 * values for the count and the scroll position. The functions keep no state; a rank from
 * RankForBank can be passed to WindowAround or PageFor.
 */
#include "game/rules/LeaderboardRules.h"

#include <algorithm>
#include <cmath>

namespace game {

int RankForBank(std::span<const int> scores, int amountOfPeople, int bank) {
    const int count = std::clamp(amountOfPeople, 0, static_cast<int>(scores.size()));
    if (count < 1) return 1;
    if (bank < scores[count - 1]) return count;
    // The first entry the bank ties or beats. Nothing stands above the best one, so a bank level with it
    // is first too.
    for (int i = 0; i < count; ++i) {
        // With scores 90, 70, 70, 50 and a bank of 70, the second entry is the first match, so the
        // rank is 2.
        const bool tiesOrBeats = scores[i] <= bank;
        const bool belowThePrevious = i == 0 || scores[i - 1] >= bank;
        if (tiesOrBeats && belowThePrevious) return i + 1;
    }
    return 1;
}

LeaderboardWindow WindowAround(int rank, int amountOfPeople) {
    constexpr int kRows = LeaderboardWindow::kRows;
    constexpr int kShownAbove = 30;
    const int wanted = rank <= kShownAbove ? kRows : rank + kShownAbove + 1;
    // Rank 100 of 1000 gives ranks 72 to 131. The outer max keeps the player inside when the list
    // is shorter than the rank.
    const int last = std::max(rank, std::min(wanted, amountOfPeople));
    return {.rank = rank, .firstRank = std::max(last - kRows + 1, 1), .lastRank = last};
}

LeaderboardPage PageFor(int rank, int entryCount, int rowCount) {
    constexpr int kLastRanks = 3;
    LeaderboardPage page{
        .rank = rank,
        .playerRow = rank > LeaderboardPage::kPlayerRow ? LeaderboardPage::kPlayerRow : rank - 1};
    if (rank + kLastRanks > entryCount) {
        page.atBottom = true;
        // Puts the last entry on the bottom row: rank 99 of 100 on 10 rows lands on row 8, and row
        // 9 shows entry 100.
        page.playerRow = rank - entryCount + rowCount - 1;
    }
    page.playerRow = std::clamp(page.playerRow, 0, std::max(rowCount - 1, 0));
    return page;
}

int CountedTo(int previous, int future, float seconds) {
    const double share = std::clamp(seconds / kClimbSeconds, 0.0f, 1.0f);
    // Halves go to the even number, as the default rounding does.
    return static_cast<int>(std::nearbyint(previous + share * (future - previous)));
}

float ScrollToCentre(int row, int rows, float visibleRows) {
    const float furthest = std::max(rows - visibleRows, 0.0f);
    // Row 10 of 50 in a view of 5 rows scrolls to 8.
    return std::clamp(row + 0.5f - visibleRows / 2, 0.0f, furthest);
}

}  // namespace game
