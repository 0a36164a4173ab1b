#pragma once

#include <optional>
#include <ostream>

#include "game/rules/SwipeRules.h"
#include "game/rules/SwipeTemplate.h"

namespace tools {

// Swipe missions refill at random, so no search can say that one is won: instead they are played by the
// game's own rules, refill included, from a seeded random generator, by a player that looks two swipes
// ahead.

/// A mission under way: the cubes on the board and what has been absorbed.
struct SwipePosition {
    std::vector<game::CubeState> cubes;
    int totalCubesSwiped = 0;
    game::swipe::ColorCounts cubesSwiped;
};

/// The swipe that the player would make, or none when no swipe moves a cube.
std::optional<game::Direction> ChooseSwipe(const game::SwipeTemplate& mission, const SwipePosition& position);

struct SwipeGame {
    bool won = false;
    /// No swipe moved a cube any more: the board was too full.
    bool jammed = false;
    /// The counted moves, up to the win or to the end of the budget.
    int moves = 0;
};

/// Plays the mission from `seed`, drawing at random as the game does, until it is won or its budget is
/// spent.
SwipeGame PlaySwipeMission(const game::SwipeTemplate& mission, int seed,
                           game::swipe::RefillShares shares = {});

inline constexpr int kSeededGames = 24;

/// Every mission of the list under the assets root must load and be won within its budget in every one of
/// the seeded games; every mission file must be on the list. Returns the faults.
int CheckSwipeMissions(std::ostream& out);

}  // namespace tools
