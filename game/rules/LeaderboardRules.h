#pragma once

#include <span>

namespace game {

// Where the player stands among the prepared players, and which of them the two leaderboards show.

/// The player's rank for a star bank among `scores`, best first and never increasing, of which the first
/// `amountOfPeople` count. The player takes the place of the first entry that the bank ties or beats, so a
/// bank level with the best, or above it, is first; a bank below the last entry is `amountOfPeople`.
int RankForBank(std::span<const int> scores, int amountOfPeople, int bank);

/// The win screen's window: 60 ranks in a row around the player's, or as many as the list has, in which the
/// player stands in for the prepared player of its own rank, as on the leaderboard page. The window ends 31
/// ranks below the player's, or 60 when the player is among the first 30, and stops at the last rank.
struct LeaderboardWindow {
    static constexpr int kRows = 60;
    int rank = 1;
    int firstRank = 1;
    int lastRank = 1;

    int Rows() const { return lastRank - firstRank + 1; }
    int PlayerRow() const { return rank - firstRank; }
    /// The prepared player (the rank, from 1) on a row, 0 for the player's own.
    int EntryOnRow(int row) const { return row == PlayerRow() ? 0 : firstRank + row; }
};
LeaderboardWindow WindowAround(int rank, int amountOfPeople);

/// The leaderboard page's fixed rows: the player's row and the entry number (from 1) that each other row
/// shows. Near the end of the list the page is scrolled to its bottom and the player's row moves down it,
/// so that the last entries stay in view.
struct LeaderboardPage {
    static constexpr int kPlayerRow = 7;
    int rank = 1;
    int playerRow = 0;
    bool atBottom = false;

    /// 0 for the player's row; may be outside the list, for a row with nothing to show.
    int EntryOnRow(int row) const { return row == playerRow ? 0 : rank - playerRow + row; }
};
LeaderboardPage PageFor(int rank, int entryCount, int rowCount);

/// A number counted from `previous` to `future` in `kClimbSeconds`, as shown `seconds` into the count.
inline constexpr float kClimbSeconds = 0.5f;
int CountedTo(int previous, int future, float seconds);

/// How many rows down from its top a list of `rows` equal rows is scrolled to show row `row` (from 0) in
/// the middle of a view `visibleRows` tall, going past neither end.
float ScrollToCentre(int row, int rows, float visibleRows);

}  // namespace game
