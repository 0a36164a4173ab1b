/*
 * Rates a won level by its moves; with counts of 5 and 8, five moves earn three stars in the main
 * mode but two in a swipe level.
 */
#include "game/rules/StarRules.h"

namespace game {

int StarsForMoves(int moveCount, int nbMoves3Star, int nbMoves2Star, bool coinSystem) {
    const int fewestStars = coinSystem ? 1 : 0;
    return moveCount <= nbMoves3Star ? 3 : moveCount <= nbMoves2Star ? 2 : fewestStars;
}

int SwipeStarsForMoves(int moveCount, int nbMoves3Star, int nbMoves2Star) {
    return 1 + (moveCount < nbMoves3Star) + (moveCount < nbMoves2Star);
}

}  // namespace game
