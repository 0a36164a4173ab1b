#pragma once

#include "game/board/Level.h"

namespace game {

/// The board of the swipe mode, as far as cubes and input deal with it. No scene has one yet.
class LevelSwipe : public Level {
public:
    using Level::Level;

    /// Cubes that are still dropping in.
    int notSetYetCubes = 0;
    int nbMoves2Star = 16;

    virtual void UpdateGoals(int /*cubeTypeID*/) {}
};

}  // namespace game
