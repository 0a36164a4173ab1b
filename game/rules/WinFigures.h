#pragma once

namespace game {

// What the end screens say about a level, apart from what they pay.

/// The share of players the win screen says were beaten; it draws from the shared generator.
int BetterThanPercent(int stars);

/// The translation key of the rating that the moves left earn.
const char* RatingForMovesLeft(int moves, bool isBoss);
/// The translation key of the rating that `stars`, from 0 to 3, earn.
const char* RatingForStars(int stars, bool isBoss);

}  // namespace game
