/*
 * Decides whether a goal cell collects a cube, from the cell's colours and corner kind and the
 * cube's place before it slides in.
 */
#include "game/rules/Cell.h"

namespace game {

bool CellLayout::IsGoalFor(const CubeState& cube) const {
    if (type != TileType::Goal || cube.isIce) return false;
    if (cube.isBonus) return true;
    if (isCorner) return cube.type == goal || cube.type == goal2;
    if (!isInvertedCorner) return cube.type == goal;
    if (cornerOrientation == CornerOrientation::None) return false;

    const bool swapped =
        cornerOrientation == CornerOrientation::SE || cornerOrientation == CornerOrientation::NW;
    const CubeType alongColumn = swapped ? goal2 : goal;
    const CubeType alongRow = swapped ? goal : goal2;
    // An SE corner at (4, 2) takes goal2 from column 4 and goal from row 2.
    return (cube.x == x && cube.type == alongColumn) || (cube.y == y && cube.type == alongRow);
}

}  // namespace game
