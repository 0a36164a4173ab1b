/*
 * Builds a board from a level template: a tile per cell, plinths beneath, the cubes and an
 * overlay, under one object that carries the Level. Tiles, plinths and cubes sit in containers
 * that are shifted alike, so cell coordinates serve as local positions in each and the board is
 * centred on its object. Materials are made once per build and shared by the tiles, the plinths
 * and the template of the large ground tiles. Empty cells get a TileGrid but no collider or
 * picture.
 */
#include "game/board/BoardPrefab.h"

#include "engine/physics/Collider.h"
#include "game/board/CubePrefab.h"
#include "game/board/Decals.h"
#include "game/rules/GroundCover.h"

namespace game {
namespace {

// The top of a tile. Its box is centred at 0.1 - 0.2 = -0.1 and so reaches from -0.3 to 0.1.
constexpr float kFloorHeight = 0.1f;
constexpr float kTileThickness = 0.4f;
/// How much wider than its cells the board is, on its plinths.
constexpr float kPlinthOverhang = 0.12f;
// The plinth reaches from -0.59 to -0.09, so its top is sunk into the tiles, which go down to
// -0.3.
constexpr float kPlinthY = -0.34f;
constexpr float kPlinthThickness = 0.5f;

struct TileMaterials {
    MaterialPtr ground[2] = {Material::Lit(Color::Rgb(0xF6F7FD)), Material::Lit(Color::Rgb(0xE9EBF7))};
    MaterialPtr wall = Material::Lit(Color::Rgb(0x565C94), 0.25f);
    MaterialPtr plinth = Material::Lit(Color::Rgb(0x353963));
};

/// The picture that tells the three kinds of goal apart.
const char* GoalMark(const CellLayout& cell) {
    return cell.isCorner           ? "Sprites/goal_corner"
           : cell.isInvertedCorner ? "Sprites/goal_inverted"
                                   : "Sprites/goal";
}

/// Turns a two-coloured tile so that each half meets the side that its colour belongs to.
float CornerYaw(const CellLayout& cell, const LevelProperties& board) {
    // Relies on the numeric values of the orientations: 1 gives no turn, 2 gives 90 degrees.
    if (cell.cornerOrientation != CornerOrientation::None)
        return 90.0f * (static_cast<int>(cell.cornerOrientation) - 1);
    // Without an orientation the quadrant decides. Doubling avoids halving an odd size: with a
    // height of 5, y = 2 is in the bottom half (4 < 5) and y = 3 in the top.
    const bool isTop = 2 * cell.y >= board.gridHeight;
    return 2 * cell.x < board.gridWidth ? (isTop ? 90 : 0) : (isTop ? 180 : 270);
}

bool TouchesGround(const CellLayout& cell, const LevelTemplate& board) {
    // Counts the four side neighbours; a diagonal one is at distance 2.
    return std::ranges::any_of(board.cells, [&](const CellLayout& other) {
        return other.type == TileType::Ground && std::abs(other.x - cell.x) + std::abs(other.y - cell.y) == 1;
    });
}

void AddTile(const CellLayout& cell, const LevelTemplate& board, const TileMaterials& materials,
             Transform* grid) {
    auto* tile = GameObject::Create("Tile", grid)->AddComponent<TileGrid>(cell);
    Transform* root = tile->transform();
    root->SetLocalPosition({cell.x, 0, cell.y});
    if (cell.type == TileType::Empty) return;
    tile->gameObject()->layer = TileGrid::kGroundLayer;
    auto* floor = tile->gameObject()->AddComponent<BoxCollider>();
    floor->center = {0, kFloorHeight - kTileThickness / 2, 0};
    floor->size = {1, kTileThickness, 1};

    const bool isWall = cell.type == TileType::Wall;
    // A checkerboard: cell (2, 1) gives 3 % 2 = 1, the second tint. The sum is an index, so it
    // must not be negative.
    tile->mat1 = tile->mat2 = isWall ? materials.wall : materials.ground[(cell.x + cell.y) % 2];
    tile->graph = MeshRenderer::Create(
        "Graph", root, cell.IsAnyCorner() ? MeshShape::SplitCube : MeshShape::BevelledCube, tile->mat1,
        {0, kFloorHeight - kTileThickness / 2, 0}, {1, kTileThickness, 1});
    tile->graph->castShadows = false;
    const Quat turn = Euler({0, cell.IsAnyCorner() ? CornerYaw(cell, board) : 0, 0});
    tile->graph->transform()->localRotation = turn;

    if (isWall) {
        Transform* wall = GameObject::Create("Wall", root)->transform();
        MeshRenderer::Create("Down", wall, MeshShape::BevelledCube, materials.wall, {0, 0.15f, 0},
                             {1, 0.8f, 1});
    } else if (cell.type == TileType::Goal && TouchesGround(cell, board)) {
        Transform* mark = AddDecal(root, "Mark", GoalMark(cell), kFloorHeight + 0.01f, 0.9f)->transform();
        // The yaw goes on the left, so that it turns the mark about the tile's upright axis after
        // the decal's own rotation, in step with the tile.
        mark->localRotation = turn * mark->localRotation;
    }
}

/// The plinths under the cells, one block per rectangle of them: a block per cell would look the same, for
/// many times the triangles, in its own shadow too.
void AddPlinths(const LevelTemplate& board, const TileMaterials& materials, Transform* container) {
    GroundArray cells(board.gridWidth, std::vector(board.gridHeight, GroundSpot::None));
    for (const CellLayout& cell : board.cells) {
        // A cell outside the grid's size is skipped, as it would index past the array.
        if (cell.type != TileType::Empty && GridContainsCoordinates(cells, {cell.x, cell.y}))
            cells[cell.x][cell.y] = GroundSpot::Shown;
    }
    GroundCover cover = CoverGround(std::move(cells));
    for (const std::string& error : cover.errors) Log::Error(error);
    for (const LevelArea& area : cover.areas) {
        const Vec2 low(area.BotLeftCoord.x, area.BotLeftCoord.y),
            high(area.TopRightCoord.x, area.TopRightCoord.y);
        // Both corners are cells inside the area, hence the + 1: from (1, 1) to (3, 2) the middle
        // is (2, 1.5) and the span 3.12 by 2.12.
        const Vec2 middle = (low + high) / 2.0f, span = high - low + 1.0f + kPlinthOverhang;
        MeshRenderer::Create("Plinth", container, MeshShape::Cube, materials.plinth,
                             {middle.x, kPlinthY, middle.y}, {span.x, kPlinthThickness, span.y});
    }
}

/// The template of the large ground tiles: a ground cell whose picture is a plain unit block, which
/// stretches without a bevel growing with it.
Prefab GroundTile(const TileMaterials& materials) {
    // Captures the materials by value, because the level keeps the template after the build's own
    // set is gone.
    return [even = materials.ground[0], odd = materials.ground[1]](Transform* parent) {
        auto* tile = GameObject::Create("Tile", parent)->AddComponent<TileGrid>(CellLayout{});
        tile->mat1 = even;
        tile->mat2 = odd;
        tile->graph = MeshRenderer::Create("Graph", tile->transform(), MeshShape::Cube, even);
        return tile->gameObject();
    };
}

Transform* AddContainer(std::string name, const LevelProperties& board, Transform* root) {
    Transform* container = GameObject::Create(std::move(name), root)->transform();
    // Cell centres are at whole numbers. A width of 5 shifts them by -2, so 0 to 4 becomes -2 to
    // 2; a width of 4 shifts them by -1.5.
    container->SetLocalPosition({0.5f - board.gridWidth / 2.0f, 0, 0.5f - board.gridHeight / 2.0f});
    return container;
}

}  // namespace

Level* InstantiateBoard(const LevelTemplate& board, Transform* parent, const AddBoardComponent& addBoard) {
    const auto build = [&](Transform* under) {
        GameObject* object = GameObject::Create(board.name, under);
        // `addBoard`, when given, supplies the Level itself; otherwise a plain one is added.
        Level* level = addBoard ? addBoard(*object) : object->AddComponent<Level>(board);

        const TileMaterials materials;
        level->prefabTile = GroundTile(materials);
        Transform* grid = AddContainer("Grid", board, object->transform());
        for (const CellLayout& cell : board.cells) AddTile(cell, board, materials, grid);
        AddPlinths(board, materials, AddContainer("Plinths", board, object->transform()));
        Transform* cubes = AddContainer("Cubes", board, object->transform());
        for (const CubeState& cube : board.cubes) InstantiateCube(cube, cubes);

        // Needs no shift like the containers', since the board is centred on this object.
        Transform* overlay = GameObject::Create("Overlay", object->transform())->transform();
        // The picture makes up for the overlay's scale, so that the panel covers the board, plinths too.
        Transform* picture = AddDecal(overlay, "Sprite", "Sprites/win_overlay", 0.6f, 1)->transform();
        picture->localScale = {(board.gridWidth + kPlinthOverhang) / Level::OverlaySpan(board.gridWidth),
                               (board.gridHeight + kPlinthOverhang) / Level::OverlaySpan(board.gridHeight),
                               1};
        return object;
    };
    return Instantiate(build, parent)->GetComponent<Level>();
}

}  // namespace game
