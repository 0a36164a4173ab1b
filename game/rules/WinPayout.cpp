/*
 * Works out the payments of the win screen by plain arithmetic, with no state kept.
 */
#include "game/rules/WinPayout.h"

#include <algorithm>

#include "engine/core/Saturating.h"

namespace game {

int WinPayout::StarReward(bool isBoss, int movesLeft) {
    return isBoss ? kBossWinStars : movesLeft;
}

int WinPayout::Coins(int stars, const int (&coinsByStars)[3]) {
    // One star reads entry 0, and more than three pay as three.
    return stars <= 0 ? 0 : coinsByStars[std::min(stars, 3) - 1];
}

int WinPayout::VideoExtra(int reward, int multiplier) {
    // The reward itself is paid already: 10 at a multiplier of 3 adds 20.
    return engine::SaturatingMultiply(reward, multiplier - 1);
}

int WinPayout::IconsFor(int stars, bool isBoss) {
    return isBoss ? stars / kStarsPerBossUnit : stars;
}

}  // namespace game
