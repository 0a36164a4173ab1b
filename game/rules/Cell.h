#pragma once

#include "game/rules/CubeState.h"

namespace game {

/// A cell as it was authored.
struct CellLayout {
    int x = 0;
    int y = 0;
    TileType type = TileType::Ground;
    CubeType goal = CubeType::Cube1;
    /// The second colour of either kind of corner.
    CubeType goal2 = CubeType::Cube1;
    /// Takes both colours from every side. Wins over `isInvertedCorner`.
    bool isCorner = false;
    /// Takes one colour along its column and the other along its row.
    bool isInvertedCorner = false;
    CornerOrientation cornerOrientation = CornerOrientation::None;

    bool IsAnyCorner() const { return isCorner || isInvertedCorner; }
    /// Whether the cell collects a cube that comes from where `cube` now stands.
    bool IsGoalFor(const CubeState& cube) const;
};

/// A cell with its occupants. The board's tiles and the solver's differ only in how they point at cubes.
template <class CubeHandle>
struct Cell : CellLayout {
    /// Rests here between moves.
    CubeHandle currentCube{};
    /// Ends the move that is being resolved here.
    CubeHandle ghostCube{};

    bool HasCube() const { return currentCube != nullptr; }
    bool HasGhostCube() const { return ghostCube != nullptr; }
    /// A goal always is: several cubes may end one move on it.
    bool IsFree() const {
        return type == TileType::Goal || (type == TileType::Ground && !HasCube() && !HasGhostCube());
    }

    /// Whether a sliding cube may enter. A goal lets in exactly the cubes that it collects.
    bool CanHost(const CubeState& cube) const {
        const bool selective = type == TileType::Goal || (isInvertedCorner && !isCorner);
        return selective ? IsGoalFor(cube) : IsFree();
    }

    void Settle() {
        if (HasGhostCube()) currentCube = ghostCube;
        ghostCube = {};
    }
};

}  // namespace game
