#pragma once

#include "game/board/TileGrid.h"
#include "game/rules/MoveRules.h"

namespace game {

// The board hands its grid to these as it is built. Neither changes its look yet.

/// Merges the ground tiles into a few large ones.
class LevelGroundGenerator : public Component {
public:
    static constexpr bool s_IsSkinOpti = true;

    void Init(const Grid<Ref<TileGrid>>&) {}
};

/// Places the decorations of the selected board skin.
class BoardSkinGenerator : public Component {
public:
    void Init(const Grid<Ref<TileGrid>>&) {}
};

}  // namespace game
