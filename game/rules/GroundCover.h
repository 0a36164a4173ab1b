#pragma once

#include <string>
#include <vector>

#include "game/rules/BoardTypes.h"

namespace game {

// How the board's ground is covered by a few large tiles instead of one per cell. Nothing here knows about
// scenes: the ground is an array of spots, indexed [x][y].

/// What a cell offers to the cover.
enum class GroundSpot {
    /// A goal, a hole, or a cell that a rectangle has taken already.
    None,
    /// Ground or wall whose picture is hidden: a rectangle may swallow it but never starts on it.
    Hidden,
    /// Ground or wall whose picture shows.
    Shown,
};
using GroundArray = std::vector<std::vector<GroundSpot>>;

/// One rectangle of cells, both corners included.
struct LevelArea {
    Coord BotLeftCoord;
    Coord TopRightCoord;

    bool operator==(const LevelArea&) const = default;
};

/// The two ends of a side of a rectangle.
struct AreaEdge {
    Coord first;
    Coord second;

    bool operator==(const AreaEdge&) const = default;
};

/// The side facing `orthoDir`: up from top left to top right, down from bottom left to bottom right, right
/// from bottom right to top right, left from bottom left to top left. A zero direction gives (0, 0) twice.
AreaEdge GetEdgeOfArea(Coord botLeftCoord, Coord topRightCoord, Coord orthoDir);
inline AreaEdge GetEdgeOfArea(const LevelArea& area, Coord orthoDir) {
    return GetEdgeOfArea(area.BotLeftCoord, area.TopRightCoord, orthoDir);
}
/// The smallest rectangle that holds both.
LevelArea MergeAreas(const LevelArea& a, const LevelArea& b);
bool GridContainsCoordinates(const GroundArray& array, Coord coordinates);
/// Whether every cell from the lowest to the highest is inside the array and free to be covered.
bool GridContainsCenterArea(const GroundArray& array, Coord lowestTileCoord, Coord highestTileCoord);
/// The first shown spot, scanning x then y from 0.
bool GetVisibleCenterTile(const GroundArray& array, Coord& result);

/// The rectangle grown greedily from `tile`, one row or column at a time, trying up, down, right and left
/// in turn until no side can grow. `safetyBreak` is set when it stopped at its limit of passes instead.
LevelArea GetLevelArea(const GroundArray& array, Coord tile, bool& safetyBreak);

/// A cover of the array's spots by rectangles, and the error lines that its limits wrote.
struct GroundCover {
    std::vector<LevelArea> areas;
    std::vector<std::string> errors;
};
/// Rectangle after rectangle from the first shown spot left, each taking its cells out of the array.
GroundCover CoverGround(GroundArray array);

/// The passes a walk over the grid may make before it gives up, so that a fault cannot hang the game.
inline constexpr int kGridWalkSteps = 99;

}  // namespace game
