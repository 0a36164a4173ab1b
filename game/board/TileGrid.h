#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/board/Cube.h"
#include "game/rules/Cell.h"

namespace game {

/// One cell of the live board.
class TileGrid : public Component, public Cell<Ref<Cube>> {
public:
    /// The layer "Ground" of the cells' colliders, which the boosters are aimed at.
    static constexpr int kGroundLayer = 8;

    Ref<Cube> futureCube;
    /// The cubes that end the current move on this goal.
    std::vector<Ref<Cube>> listCubeDest;
    /// The visible tile, with two material slots on a corner.
    Ref<MeshRenderer> graph;
    MaterialPtr mat1, mat2;

    explicit TileGrid(const CellLayout& layout) { static_cast<CellLayout&>(*this) = layout; }

    bool HasFutureCube() const { return futureCube != nullptr; }
    void SetCube(Cube* cube) { currentCube = cube; }
    void SetGhostCube(Cube* cube) { ghostCube = cube; }
    void SetFutureCube(Cube* cube) { futureCube = cube; }
    void AddCubeToListDest(Cube* cube) { listCubeDest.push_back(cube); }

    void UpdateMats();
    /// Shows the tile or the wall, as `type` says.
    void UpdateType();

protected:
    void Awake() override;
};

}  // namespace game
