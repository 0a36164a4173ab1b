#include "game/board/LevelGroundGenerator.h"

#include "game/board/GroundPattern.h"
#include "game/root/U.h"

namespace game {
namespace {

/// Thin enough to stay inside the wall blocks that a rectangle runs under.
constexpr float kGroundThickness = 0.1f;
/// A side that met a wall's exactly would flicker with it.
constexpr float kInset = 0.004f;

/// The cells under a large tile as they would look on their own: ground in the template's two looks taken
/// in turn, walls in their own colour.
CellPaints PaintsOf(const GridUtils::TileArray& grid, const LevelArea& area, const TileGrid& ground) {
    CellPaints cells;
    for (int x = area.BotLeftCoord.x; x <= area.TopRightCoord.x; ++x) {
        std::vector<CellPaint>& column = cells.emplace_back();
        for (int y = area.BotLeftCoord.y; y <= area.TopRightCoord.y; ++y) {
            const TileGrid& cell = *grid[x][y];
            const bool isWall = cell.type == TileType::Wall && cell.mat1;
            const Material& look = isWall ? *cell.mat1 : (x + y) % 2 == 0 ? *ground.mat1 : *ground.mat2;
            column.push_back({look.color(), !isWall});
        }
    }
    return cells;
}

}  // namespace

void LevelGroundGenerator::Init(const GridUtils::TileArray& grid, Prefab prefabTileGrid) {
    m_PrefabTileGrid = std::move(prefabTileGrid);
    m_Ground.clear();
    m_Corners = GridUtils::GetCorners(grid);
    m_LevelAreas = GridUtils::GetLevelAreas(grid);

    // Without a template the cells keep their own ground, rather than leave the board bare.
    const bool replaces = s_IsGroundReplaced && m_PrefabTileGrid;
    if (s_IsGroundReplaced && !replaces)
        Log::Error("The board \"", gameObject()->name, "\" has no ground tile template");
    for (const auto& column : grid) {
        for (TileGrid* tile : column) {
            if (!tile || !tile->graph) continue;
            if (s_IsShadowGroundOff) tile->graph->castShadows = false;
            if (replaces && !tile->IsAnyCorner() && tile->type == TileType::Ground)
                SetActive(tile->graph, false);
        }
    }
    if (!replaces) return;
    for (const LevelArea& area : m_LevelAreas) LayGround(grid, area);
}

void LevelGroundGenerator::LayGround(const GridUtils::TileArray& grid, const LevelArea& area) {
    GameObject* object = Instantiate(m_PrefabTileGrid, transform());
    TileGrid* tile = object ? object->GetComponent<TileGrid>() : nullptr;
    if (!tile || !tile->graph) {
        Log::Error("The ground tile template needs a cell with a picture");
        if (object) Destroy(object);
        return;
    }
    object->transform()->SetPosition(GridUtils::GetAreaCenter(grid, area));
    object->transform()->SetRotation(kNoRotation);
    tile->type = TileType::Ground;

    Transform* picture = tile->graph->transform();
    const Vec3 size = GridUtils::GetAreaSize(grid, area);
    picture->localScale = {size.x + 1 - kInset, kGroundThickness, size.z + 1 - kInset};
    const Vec3 at = picture->localPosition();
    picture->SetLocalPosition({at.x, m_GroundAltitude, at.z});
    picture->localRotation = kNoRotation;
    if (s_IsShadowGroundOff) tile->graph->castShadows = false;

    // One plain stretched tile would lose the cells that the player counts a slide by.
    if (tile->mat1 && tile->mat2)
        tile->graph->SetMaterial(CellPattern(*tile->mat1, PaintsOf(grid, area, *tile)));
    m_Ground.push_back(tile);
}

}  // namespace game
