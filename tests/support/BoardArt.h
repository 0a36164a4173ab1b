#pragma once

#include <string>
#include <vector>

#include "game/rules/LevelTemplate.h"

namespace test {

/// A board drawn row by row from the top: '.' ground, '#' wall, ' ' hole, 'A' to 'D' goals, 'X' a corner
/// for A and B, 'a' to 'd' cubes, 'e' to 'h' the same cubes in ice, '1' to '9' an 'a' on that countdown.
struct BoardArt {
    std::vector<std::string> rows;
    int nbMoves3Star = 10;
    int lvlDifficulty = 5;
    int amountOfStarCubes = 0;

    std::string ToJson() const;
    game::LevelTemplate ToTemplate() const;
};

}  // namespace test
