/*
 * Decides which map nodes carry an event, which event that is and what it costs or pays. The draw
 * takes its random source as a parameter, so the order and number of its calls to range determine
 * what a given seed yields.
 */
#include "game/rules/MapEventRules.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kNoEventEvery = 10;
constexpr int kEventEvery = 3;
/// The first levels are the player's to learn the game.
constexpr int kFirstLevelsWithoutEvents = 10;
constexpr int kFewestStarTens = 3;
constexpr int kMostStarTensExclusive = 10;

}  // namespace

bool IsMapEventDrawnAt(int levelNumber) {
    return levelNumber % kNoEventEvery != 0;
}

bool HasMapEventAt(int levelNumber) {
    // Levels 12, 15, 18, 21, 24 and 27 qualify, but 30 does not, being a tenth level.
    return IsMapEventDrawnAt(levelNumber) && levelNumber % kEventEvery == 0 &&
           levelNumber > kFirstLevelsWithoutEvents;
}

std::vector<MapEventKind> MapEventCandidates(bool chestRoomEnabled) {
    std::vector kinds{MapEventKind::Mission, MapEventKind::Harder, MapEventKind::Stars};
    // Added last, so the other kinds keep their indices whether the chest room is on or off.
    if (chestRoomEnabled) kinds.push_back(MapEventKind::Key);
    return kinds;
}

MapEventDraw DrawMapEvent(bool chestRoomEnabled, const std::function<int(int, int)>& range) {
    const std::vector<MapEventKind> kinds = MapEventCandidates(chestRoomEnabled);
    MapEventDraw draw{kinds[range(0, static_cast<int>(kinds.size()))]};
    // Only a stars event makes a second draw, of 3 to 9 tens, so 30 to 90 stars.
    if (draw.kind == MapEventKind::Stars)
        draw.starsAmount = range(kFewestStarTens, kMostStarTensExclusive) * 10;
    return draw;
}

bool MapEventCostsVideo(MapEventKind kind, bool usedSinceLastWin, bool kindUsedOnce) {
    return usedSinceLastWin || (kind != MapEventKind::Key && kindUsedOnce);
}

int StarIconsFor(int starsAmount) {
    return std::clamp(starsAmount, 0, kMostStarIcons);
}

int StarsPaidAfterFlight(int starsAmount) {
    return std::max(starsAmount - kMostStarIcons, 0);
}

}  // namespace game
