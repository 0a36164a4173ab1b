#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "game/rules/BoardTypes.h"

namespace game {

/// How one cell shows on a large tile.
struct CellPaint {
    Color color;
    /// Ground cells are set apart by a groove; a wall's block covers its cell whole.
    bool grooved = true;

    bool operator==(const CellPaint&) const = default;
};

/// The cells of a rectangle, indexed [x][y] from its bottom-left cell.
using CellPaints = std::vector<std::vector<CellPaint>>;

/// A copy of `look` whose picture draws each cell of a rectangle as the cell would look on its own.
MaterialPtr CellPattern(const Material& look, const CellPaints& cells);

}  // namespace game
