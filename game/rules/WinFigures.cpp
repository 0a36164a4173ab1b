/*
 * Picks the praise of the end screens from stars or moves left, with a boss level rated the
 * highest in both ratings.
 */
#include "game/rules/WinFigures.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

int BetterThanPercent(int stars) {
    constexpr int kPercentPerStar = 30;
    // Two stars start from 60 and add at most 29, which keeps them below the 90 of three stars.
    return stars * kPercentPerStar +
           (stars > 2 ? engine::Random::Range(1, 10) : engine::Random::Range(0, 29));
}

const char* RatingForMovesLeft(int moves, bool isBoss) {
    if (isBoss || moves >= 8) return "Feedback.Awesome";
    return moves >= 4 ? "Feedback.Great" : moves >= 1 ? "Feedback.Good" : "Feedback.GoodEnough";
}

const char* RatingForStars(int stars, bool isBoss) {
    constexpr const char* kRatings[] = {"Feedback.GoodEnough", "Feedback.Good", "Feedback.Great",
                                        "Feedback.Perfect"};
    // The clamp keeps an unexpected star count inside the four entries.
    return isBoss ? "Feedback.Awesome" : kRatings[std::clamp(stars, 0, 3)];
}

}  // namespace game
