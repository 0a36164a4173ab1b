/*
 * Links the live tiles to the ground rules: tiles become spots, spots become rectangles, and the
 * two corner cells of a rectangle give its centre and size in the world.
 */
#include "game/board/GridUtils.h"

namespace game {
namespace {

Vec3 PositionOf(const GridUtils::TileArray& grid, Coord at) {
    return grid[at.x][at.y]->transform()->position();
}

}  // namespace

std::vector<LevelArea> GridUtils::GetLevelAreas(const TileArray& grid) {
    GroundCover cover = CoverGround(InitGroundGrid(grid));
    for (const std::string& error : cover.errors) Log::Error(error);
    return std::move(cover.areas);
}

GroundArray GridUtils::InitGroundGrid(const TileArray& grid) {
    GroundArray array(grid.size());
    for (std::size_t x = 0; x < grid.size(); ++x) {
        for (const TileGrid* tile : grid[x]) {
            const bool covers = tile && (tile->type == TileType::Ground || tile->type == TileType::Wall);
            // Reads the pictures as they are now, so it must run before LevelGroundGenerator
            // switches them off. A ground cell with no picture counts as hidden, not as a gap.
            const bool shown = covers && tile->graph && tile->graph->gameObject()->activeInHierarchy();
            array[x].push_back(!covers ? GroundSpot::None : shown ? GroundSpot::Shown : GroundSpot::Hidden);
        }
    }
    return array;
}

Vec3 GridUtils::GetAreaCenter(const TileArray& grid, const LevelArea& area) {
    return (PositionOf(grid, area.BotLeftCoord) + PositionOf(grid, area.TopRightCoord)) / 2.0f;
}

Vec3 GridUtils::GetAreaSize(const TileArray& grid, const LevelArea& area) {
    // Measures between cell centres: with cells one unit apart, three cells in a row span 2 and a
    // single cell 0. The ground generator adds the missing unit itself.
    const Vec3 span = glm::abs(PositionOf(grid, area.TopRightCoord) - PositionOf(grid, area.BotLeftCoord));
    return {span.x, 1, span.z};
}

std::vector<Ref<TileGrid>> GridUtils::GetCorners(const TileArray& grid) {
    std::vector<Ref<TileGrid>> corners;
    for (const auto& column : grid) {
        for (const Ref<TileGrid>& tile : column) {
            if (tile && tile->IsAnyCorner()) corners.push_back(tile);
        }
    }
    return corners;
}

}  // namespace game
