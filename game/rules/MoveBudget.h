#pragma once

#include "game/rules/LevelLists.h"

namespace game {

/// The moves a super level allows and the counts that earn its stars, all from its three-star count.
struct MoveBudget {
    int nbMaxMoves = 99;
    int nbMoves3Star = 99;
    int nbMoves2Star = 99;
    int nbMoves1Star = 99;

    /// A budget below the three-star count is intended: that is how the last tier gets hard.
    static MoveBudget ForLevel(int threeStarMoves, int levelID, bool isBoss,
                               const DifficultySettings& difficulty);
    static MoveBudget WithoutSpareMoves(int threeStarMoves);
    static MoveBudget ForPackLevel(int threeStarMoves, bool isBoss, float multiplier);

    bool operator==(const MoveBudget&) const = default;
};

/// `moves` times `multiplier`, rounded down: the moves a budget multiplier gives.
int ScaledMoves(int moves, float multiplier);

}  // namespace game
