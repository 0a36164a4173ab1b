#pragma once

#include <array>

#include "game/rules/SwipeRules.h"
#include "tests/support/HeadlessGame.h"

namespace test {

/// A swipe mission drawn as the room inside its ring of goals, in the letters of `BoardArt`; the rim and
/// the goals of the four sides are added around it.
struct SwipeMissionArt {
    std::vector<std::string> room;
    /// The colours of the top, left, bottom and right sides, as 'A' to 'D'.
    std::string sides = "ABCD";
    int cubesToSwipeGoal = 50;
    std::array<int, 4> cubeNeeded{};
    int nbMoves3Star = 10;

    std::string ToJson() const;
};

/// Makes `art` the only mission, refilled by `shares`, and loads the swipe scene on it.
void PlayMission(HeadlessGame& game, const SwipeMissionArt& art, game::swipe::RefillShares shares = {});

/// Swipes the mission being played as the level tool's player would, each time the board takes a swipe,
/// until `done` holds or `moves` swipes are made. False when `done` never held.
bool PlaySwipesUntil(HeadlessGame& game, const std::function<bool()>& done, int moves = 200);
/// Whether the board takes a swipe now: it is idle, nothing is dropping and the last move is long enough ago.
bool IsReadyForASwipe();

}  // namespace test
