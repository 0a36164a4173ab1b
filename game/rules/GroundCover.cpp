/*
 * Covers the shown ground with rectangles that do not overlap. CoverGround finds the first shown
 * spot, lets GetLevelArea grow a rectangle from it, then marks those cells None so that the next
 * search and the next rectangle pass them by. Both loops count down from kGridWalkSteps and report
 * an error line when they run out. The result is greedy, so it depends on the scan order and on
 * the order of the directions.
 */
#include "game/rules/GroundCover.h"

#include <algorithm>

namespace game {
namespace {

// The order in which a rectangle tries to grow.
constexpr Coord kUp{0, 1}, kDown{0, -1}, kRight{1, 0}, kLeft{-1, 0};

}  // namespace

AreaEdge GetEdgeOfArea(Coord botLeftCoord, Coord topRightCoord, Coord orthoDir) {
    const Coord topLeft{botLeftCoord.x, topRightCoord.y}, botRight{topRightCoord.x, botLeftCoord.y};
    if (orthoDir == kUp) return {topLeft, topRightCoord};
    if (orthoDir == kDown) return {botLeftCoord, botRight};
    if (orthoDir == kRight) return {botRight, topRightCoord};
    if (orthoDir == kLeft) return {botLeftCoord, topLeft};
    return {};
}

LevelArea MergeAreas(const LevelArea& a, const LevelArea& b) {
    return {{std::min(a.BotLeftCoord.x, b.BotLeftCoord.x), std::min(a.BotLeftCoord.y, b.BotLeftCoord.y)},
            {std::max(a.TopRightCoord.x, b.TopRightCoord.x), std::max(a.TopRightCoord.y, b.TopRightCoord.y)}};
}

bool GridContainsCoordinates(const GroundArray& array, Coord coordinates) {
    // The x test must come first, because the last test indexes the column; columns may differ in
    // length.
    return coordinates.x >= 0 && coordinates.y >= 0 && coordinates.x < std::ssize(array) &&
           coordinates.y < std::ssize(array[coordinates.x]);
}

bool GridContainsCenterArea(const GroundArray& array, Coord lowestTileCoord, Coord highestTileCoord) {
    for (int x = std::min(lowestTileCoord.x, highestTileCoord.x);
         x <= std::max(lowestTileCoord.x, highestTileCoord.x); ++x) {
        for (int y = std::min(lowestTileCoord.y, highestTileCoord.y);
             y <= std::max(lowestTileCoord.y, highestTileCoord.y); ++y) {
            // Bounds are tested before the spot is read, so a strip that lies off the grid simply
            // fails. Hidden spots pass.
            if (!GridContainsCoordinates(array, {x, y}) || array[x][y] == GroundSpot::None) return false;
        }
    }
    return true;
}

bool GetVisibleCenterTile(const GroundArray& array, Coord& result) {
    for (int x = 0; x < std::ssize(array); ++x) {
        for (int y = 0; y < std::ssize(array[x]); ++y) {
            if (array[x][y] != GroundSpot::Shown) continue;
            result = {x, y};
            return true;
        }
    }
    return false;
}

LevelArea GetLevelArea(const GroundArray& array, Coord tile, bool& safetyBreak) {
    LevelArea area{tile, tile};
    std::vector<Coord> directions = {kUp, kDown, kRight, kLeft};
    safetyBreak = false;
    // A pass either adds one row or column or drops one direction. On a 2 by 2 grid of shown
    // spots, from (0, 0): up grows to (0, 1), down and left are dropped, up is dropped, right
    // grows to (1, 1), then right is dropped and the loop ends.
    for (std::size_t index = 0, passesLeft = kGridWalkSteps; !directions.empty(); ++index) {
        if (passesLeft-- == 0) {
            safetyBreak = true;
            // The rectangle grown so far holds only coverable cells, so the caller can still use
            // it.
            return area;
        }
        // Past the end of the list, also when a removal has just shortened it.
        if (index >= directions.size()) index = 0;
        const Coord direction = directions[index];
        const AreaEdge side = GetEdgeOfArea(area, direction);
        // Moves the side one step outwards, giving the row or column of cells just beyond the
        // rectangle.
        const LevelArea strip{side.first + direction, side.second + direction};
        if (GridContainsCenterArea(array, strip.BotLeftCoord, strip.TopRightCoord)) {
            area = MergeAreas(area, strip);
        } else {
            // The direction that moves into the freed place waits for the next round.
            directions.erase(directions.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return area;
}

GroundCover CoverGround(GroundArray array) {
    GroundCover cover;
    Coord start;
    // The limit is tested only after a shown spot was found, so 99 rectangles that cover
    // everything give no error.
    for (int startsLeft = kGridWalkSteps; GetVisibleCenterTile(array, start); --startsLeft) {
        if (startsLeft == 0) {
            cover.errors.emplace_back("GetLevelAreas / Safety break");
            break;
        }
        bool safetyBreak = false;
        const LevelArea& area = cover.areas.emplace_back(GetLevelArea(array, start, safetyBreak));
        if (safetyBreak) cover.errors.emplace_back("GetLevelArea / Safety break");
        // The rectangle includes its start, so each round removes at least one shown spot.
        for (int x = area.BotLeftCoord.x; x <= area.TopRightCoord.x; ++x) {
            for (int y = area.BotLeftCoord.y; y <= area.TopRightCoord.y; ++y) array[x][y] = GroundSpot::None;
        }
    }
    return cover;
}

}  // namespace game
