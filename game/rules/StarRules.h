#pragma once

namespace game {

/// The stars of a won level of the main mode: three at or under the three-star count, two at or under the
/// two-star count, else one in coin mode and none without.
int StarsForMoves(int moveCount, int nbMoves3Star, int nbMoves2Star, bool coinSystem);

/// The stars of a won swipe level: one for the win and one for each count beaten, not merely met.
int SwipeStarsForMoves(int moveCount, int nbMoves3Star, int nbMoves2Star);

}  // namespace game
