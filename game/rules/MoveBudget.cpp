/*
 * Derives the move limit and star thresholds of a level from its three-star count. ForLevel picks
 * a multiplier by difficulty tier and boss flag, while ForPackLevel is handed one; both go through
 * Scaled.
 */
#include "game/rules/MoveBudget.h"

namespace game {
namespace {

int Scaled(int moves, float multiplier, bool keepOneSpare) {
    const int budget = ScaledMoves(moves, multiplier);
    // With 5 moves and a multiplier of 1.1 the budget rounds down to 5, and keeping a spare lifts
    // it to 6.
    return keepOneSpare ? std::max(budget, moves + 1) : budget;
}

}  // namespace

/// In single precision on purpose: 1.4 x 5 must give 7 moves, and in double it falls just short.
int ScaledMoves(int moves, float multiplier) {
    constexpr float kMostMoves = 1e9f;
    const float product = multiplier * static_cast<float>(moves);
    // Capped before the cast, since converting a float beyond the range of int is undefined.
    return static_cast<int>(std::floor(std::min(product, kMostMoves)));
}

MoveBudget MoveBudget::ForLevel(int threeStarMoves, int levelID, bool isBoss,
                                const DifficultySettings& difficulty) {
    const DifficultySettings& d = difficulty;
    // The limits are exclusive: a level ID equal to indexMaxLevel1 is already in the second tier.
    const int tier = levelID < d.indexMaxLevel1 ? 0 : levelID < d.indexMaxLevel2 ? 1 : 2;
    const float forBoss[] = {d.multiplierBossLevel1, d.multiplierBossLevel2, d.multiplierBossLevel3};
    const float forOthers[] = {d.multiplierLevel1, d.multiplierLevel2, d.multiplierLevel3};
    // Only bosses of the first two tiers are sure of a spare move.
    const int budget = Scaled(threeStarMoves, isBoss ? forBoss[tier] : forOthers[tier], isBoss && tier < 2);
    const int gap = (budget - threeStarMoves) / 3;
    return {budget, threeStarMoves, threeStarMoves + 2 * gap, threeStarMoves + gap};
}

MoveBudget MoveBudget::WithoutSpareMoves(int threeStarMoves) {
    return {threeStarMoves, threeStarMoves, threeStarMoves, threeStarMoves};
}

MoveBudget MoveBudget::ForPackLevel(int threeStarMoves, bool isBoss, float multiplier) {
    return {Scaled(threeStarMoves, multiplier, isBoss), threeStarMoves, 2 * threeStarMoves,
            3 * threeStarMoves};
}

}  // namespace game
