#pragma once

#include "game/board/Level.h"

namespace game {

/// Builds the objects of an authored board under `parent`: "Grid" with a tile per cell, "Cubes" and the
/// win "Overlay". The board is ready for its colours and `Level::Init`.
Level* InstantiateBoard(const LevelTemplate& board, Transform* parent);

}  // namespace game
