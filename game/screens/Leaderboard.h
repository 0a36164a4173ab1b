#pragma once

namespace game {

/// The player's standing, which picks a board's background. There are no rivals yet, so it stays first.
struct Leaderboard {
    int amountOfPeople = 500;
    int currentPlayerRank = 1;
};

}  // namespace game
