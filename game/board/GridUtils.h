#pragma once

#include "game/board/TileGrid.h"
#include "game/rules/GroundCover.h"
#include "game/rules/MoveRules.h"

namespace game {

/// Operations on the live board's grid of cells that its dressing needs.
class GridUtils {
public:
    using TileArray = Grid<Ref<TileGrid>>;

    /// The ground rectangles of the board; the walks' safety breaks are logged.
    static std::vector<LevelArea> GetLevelAreas(const TileArray& grid);
    /// The ground and wall cells, as spots that show their picture or not.
    static GroundArray InitGroundGrid(const TileArray& grid);
    /// The middle of the world positions of the two corner cells.
    static Vec3 GetAreaCenter(const TileArray& grid, const LevelArea& area);
    /// The x and z distances between the two corner cells, with 1 as y.
    static Vec3 GetAreaSize(const TileArray& grid, const LevelArea& area);
    /// Every corner cell of either kind, x then y.
    static std::vector<Ref<TileGrid>> GetCorners(const TileArray& grid);
};

}  // namespace game
