#pragma once

#include "game/board/Cube.h"

namespace game {

/// A cube on its cell with its ice, bonus look, effects and sounds, all still hidden, and no skin yet.
Cube* InstantiateCube(const CubeState& state, Transform* parent);

}  // namespace game
