#pragma once

#include "game/board/Level.h"

namespace game {

/// Puts the component of a board of some kind on its object.
using AddBoardComponent = std::function<Level*(GameObject& object)>;

/// Builds the objects of an authored board under `parent`: "Grid" with a tile per cell, "Cubes" and the
/// win "Overlay". The board is ready for its colours and `Level::Init`. A main board unless `addBoard`
/// says otherwise.
Level* InstantiateBoard(const LevelTemplate& board, Transform* parent,
                        const AddBoardComponent& addBoard = {});

}  // namespace game
