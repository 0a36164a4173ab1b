/*
 * Names a board cell after its coordinates and switches its children between tile and wall,
 * refreshing the tile's materials when the cell is a goal.
 */
#include "game/board/TileGrid.h"

#include "game/root/U.h"

namespace game {

void TileGrid::Awake() {
    gameObject()->name = Concat("TileGrid_", x, "_", y);
}

void TileGrid::UpdateMats() {
    if (!graph) return;
    // A goal off the corners gets mat1 in both slots, a corner mat1 then mat2, and any other tile
    // mat2 then mat1.
    const MaterialPtr slots[] = {IsAnyCorner() || type == TileType::Goal ? mat1 : mat2,
                                 IsAnyCorner() ? mat2 : mat1};
    for (std::size_t i = 0; i < std::min(std::size(slots), graph->materials.size()); ++i) {
        if (slots[i]) graph->materials[i] = slots[i];
    }
}

void TileGrid::UpdateType() {
    if (isCorner || type == TileType::Empty) return;
    const bool isWall = type == TileType::Wall;
    SetActive(transform()->Find("Graph"), !isWall);
    SetActive(transform()->Find("Wall"), isWall);
    if (const Transform* down = isWall ? transform()->Find("Wall/Down") : nullptr) {
        SetActive(down, true);
        down->gameObject()->GetComponent<MeshRenderer>()->SetEnabled(true);
    }
    if (type == TileType::Goal) UpdateMats();
}

}  // namespace game
