#pragma once

#include <algorithm>
#include <cstdlib>

#include "game/rules/BoardTypes.h"

namespace game {

/// All that the rules know of a cube.
struct CubeState {
    CubeType type = CubeType::Cube1;
    int x = 0;
    int y = 0;
    /// Where it stood before the last move.
    int oldX = 0;
    int oldY = 0;
    int countdown = 5;
    bool hasStar = false;
    bool isIce = false;
    bool isCountdown = false;
    bool isBonus = false;

    Coord coord() const { return {x, y}; }
    /// In cells; 0 when the last move left it where it was.
    int SlideLength() const { return std::max(std::abs(x - oldX), std::abs(y - oldY)); }
    bool IsSpecial() const { return hasStar || isIce || isCountdown || isBonus; }
    bool HasRunOut() const { return isCountdown && countdown <= 0; }
};

}  // namespace game
