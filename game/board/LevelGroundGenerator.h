#pragma once

#include "game/board/GridUtils.h"

namespace game {

/// Covers the board's ground with a few large tiles, one per rectangle of ground and wall cells, in place of
/// the cells' own pictures, so that far fewer objects are drawn.
class LevelGroundGenerator : public Component {
public:
    static constexpr bool s_IsGroundReplaced = true;
    static constexpr bool s_IsShadowGroundOff = true;
    /// The cube eyes cast no shadow either.
    static constexpr bool s_IsSkinOpti = true;

    Prefab m_PrefabTileGrid;
    /// The large tiles it laid.
    std::vector<Ref<TileGrid>> m_Ground;
    std::vector<Ref<TileGrid>> m_Corners;
    std::vector<LevelArea> m_LevelAreas;
    /// Of a large tile's picture, whose top then lies just under the tops of the cells around it.
    float m_GroundAltitude = 0.048f;

    /// `prefabTileGrid` is a ground cell whose picture is a unit block, with the board's two ground looks as
    /// its `mat1` and `mat2`.
    void Init(const GridUtils::TileArray& grid, Prefab prefabTileGrid);

private:
    void LayGround(const GridUtils::TileArray& grid, const LevelArea& area);
};

}  // namespace game
