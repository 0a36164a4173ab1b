#pragma once

#include <vector>

#include "game/rules/Cell.h"

namespace game {

// The rules of a move, shared by the board and the level tool. A grid is indexed [x][y] and holds handles
// to `Cell`s; the cubes are handles to `CubeState`s.

template <class CellHandle>
using Grid = std::vector<std::vector<CellHandle>>;

/// A null handle outside the grid.
template <class CellHandle>
CellHandle CellAt(const Grid<CellHandle>& grid, Coord at) {
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < std::ssize(grid) && at.y < std::ssize(grid[at.x]);
    return inside ? grid[at.x][at.y] : CellHandle{};
}

/// Gives every cube its end cell, as coordinates and as that cell's ghost, and leaves `cubes` with the one
/// nearest the target side first. Returns whether any cube moved.
template <class CellHandle, class CubeHandle>
bool ResolveMove(const Grid<CellHandle>& grid, std::vector<CubeHandle>& cubes, Direction direction) {
    const Coord step = StepOf(direction);
    const auto lead = [step](const CubeState& cube) { return cube.x * step.x + cube.y * step.y; };
    std::stable_sort(cubes.begin(), cubes.end(),
                     [&](const CubeHandle& a, const CubeHandle& b) { return lead(*a) > lead(*b); });

    bool moved = false;
    for (const CubeHandle& handle : cubes) {
        CubeState& cube = *handle;
        auto* end = &*grid[cube.x][cube.y];
        end->currentCube = {};
        while (end->type != TileType::Goal) {
            const CellHandle next = CellAt(grid, Coord{end->x, end->y} + step);
            if (!next || !next->CanHost(cube)) break;
            end = &*next;
        }
        end->ghostCube = handle;
        cube.oldX = cube.x;
        cube.oldY = cube.y;
        cube.x = end->x;
        cube.y = end->y;
        moved = moved || cube.SlideLength() > 0;
    }
    return moved;
}

/// Whether an iced cube that ends its slide here, moved or not, cracks its ice. Only a wall does that:
/// neither the edge of the grid, nor a hole, a goal or another cube.
template <class CellHandle>
bool CracksAgainstWall(const Grid<CellHandle>& grid, const CubeState& cube, Direction direction) {
    const CellHandle ahead = CellAt(grid, cube.coord() + StepOf(direction));
    return cube.isIce && ahead && ahead->type == TileType::Wall;
}

/// Whether the slide that `cube` has just made cracks its ice. The main board ends the slides of the cubes
/// that moved only.
template <class CellHandle>
bool BreaksIce(const Grid<CellHandle>& grid, const CubeState& cube, Direction direction) {
    return cube.SlideLength() > 0 && CracksAgainstWall(grid, cube, direction);
}

/// The unbroken row of iced cubes that starts at `coord` and leads away from the wall it hit.
template <class CubeHandle>
std::vector<CubeHandle> IceChain(const std::vector<CubeHandle>& cubes, Coord coord, Direction direction) {
    std::vector<CubeHandle> chain;
    for (;; coord = coord - StepOf(direction)) {
        const auto link =
            std::ranges::find_if(cubes, [&](const CubeHandle& cube) { return cube->coord() == coord; });
        if (link == cubes.end() || !(*link)->isIce) return chain;
        chain.push_back(*link);
    }
}

/// Takes the collected cubes off the board: out of `cubes`, and out of their goal cells, which the grid's
/// settling has made them the current cube of. A later reader of the cells must never find one.
template <class CellHandle, class CubeHandle>
void RemoveCubesOnGoals(const Grid<CellHandle>& grid, std::vector<CubeHandle>& cubes) {
    std::erase_if(cubes, [&](const CubeHandle& cube) {
        auto& cell = *grid[cube->x][cube->y];
        if (cell.type != TileType::Goal) return false;
        cell.currentCube = {};
        return true;
    });
}

}  // namespace game
