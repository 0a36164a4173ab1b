#pragma once

#include <functional>
#include <vector>

namespace game {

enum class MapEventKind { Mission, Harder, Stars, Key, RandomGift };

/// The event of every node is drawn, which moves the shared generator on, except at every tenth level.
bool IsMapEventDrawnAt(int levelNumber);
/// Only some nodes carry the event drawn for them.
bool HasMapEventAt(int levelNumber);

/// What a node may carry; the chest key only while the chest room is on.
std::vector<MapEventKind> MapEventCandidates(bool chestRoomEnabled);

struct MapEventDraw {
    MapEventKind kind = MapEventKind::Mission;
    /// For a stars event.
    int starsAmount = 0;
};
/// `range(min, maxExclusive)` draws uniformly from the generator, which the caller has seeded with the
/// node's level number so that a node shows the same event on every visit.
MapEventDraw DrawMapEvent(bool chestRoomEnabled, const std::function<int(int, int)>& range);

/// The first use of each kind is free, unless an event was used since the last won board; a key is free
/// whenever no event was used since then.
bool MapEventCostsVideo(MapEventKind kind, bool usedSinceLastWin, bool kindUsedOnce);

/// A stars event flies at most this many icons and pays the rest when they have landed.
inline constexpr int kMostStarIcons = 50;
int StarIconsFor(int starsAmount);
int StarsPaidAfterFlight(int starsAmount);

}  // namespace game
