/*
 * Works out what the level map shows from the count of finished levels: the state, number and star
 * of each node, the place where the map is focused, and the colour zones behind it. Everything
 * hangs on CurrentNodeIndex, which fixes how many played levels stay visible below the next one;
 * the node builders and the just-won lookup both start from it. The functions keep no state, so
 * they can be called in any order.
 */
#include "game/rules/LevelMapRules.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kNodesBelowCurrent = 2;
constexpr int kLevelsPerZone = 10;
constexpr float kOffsetBottomAtFirstNode = 500;
constexpr float kOffsetBottomAtSecondNode = 250;
constexpr float kScrollPerNode = 0.13f;

bool HasStar(int levelNumber, int starsEveryXLevels) {
    return starsEveryXLevels > 0 && levelNumber % starsEveryXLevels == 0;
}

MapNodeSetup Node(int index, int lastLevelFinished, int starsEveryXLevels, bool unlocking) {
    const int current = CurrentNodeIndex(lastLevelFinished);
    // Shifts the window of nodes so that the current node lands on the next level. With 7 levels
    // finished, current is 2, so node 0 has index 5 and shows level 6, and node 2 shows level 8.
    const int levelIndex = lastLevelFinished - current + index;
    const int number = levelIndex + 1;
    if (number < lastLevelFinished + 1) return {number, LevelMapState::Played, levelIndex, false};
    const bool star = HasStar(number, starsEveryXLevels);
    // While unlocking, the current node falls through to Locked but keeps its number and star.
    if (index == current && !unlocking) return {number, LevelMapState::Current, lastLevelFinished, star};
    return {number, LevelMapState::Locked, levelIndex, star};
}

}  // namespace

int CurrentNodeIndex(int lastLevelFinished) {
    // Gives 0, 1, 2 and then stays at 2, so the window only starts to slide after the second win.
    return lastLevelFinished + 1 > kNodesBelowCurrent ? kNodesBelowCurrent : lastLevelFinished;
}

MapNodeSetup InstantNode(int index, int lastLevelFinished, int starsEveryXLevels) {
    return Node(index, lastLevelFinished, starsEveryXLevels, false);
}

MapNodeSetup UnlockingNode(int index, int lastLevelFinished, int starsEveryXLevels) {
    return Node(index, lastLevelFinished, starsEveryXLevels, true);
}

std::optional<int> JustWonNodeIndex(int lastLevelFinished) {
    const int won = CurrentNodeIndex(lastLevelFinished) - 1;
    return won >= 0 ? std::optional(won) : std::nullopt;
}

float OffsetBottomFor(int focusIndex, float authored) {
    if (focusIndex == 0) return kOffsetBottomAtFirstNode;
    return focusIndex == 1 ? kOffsetBottomAtSecondNode : authored;
}

float ScrollPositionFor(int focusIndex) {
    return static_cast<float>(focusIndex - kNodesBelowCurrent) * kScrollPerNode;
}

int ZoneColourIndex(int levelNumber, int colourCount) {
    if (colourCount <= 0) return 0;
    // The level is made zero-based first, so level 10 still belongs to the first zone and level 11
    // opens the second.
    return (std::max(levelNumber, 1) - 1) / kLevelsPerZone % colourCount;
}

std::optional<ZoneBackdrop> ZoneBackdropAt(int levelNumber, int colourCount) {
    if (colourCount <= 0 || levelNumber <= 0 || levelNumber % kLevelsPerZone != 0) return std::nullopt;
    // With 3 colours, level 10 gives 0 and 1, while level 30 wraps round to 2 and 0.
    return ZoneBackdrop{ZoneColourIndex(levelNumber, colourCount),
                        ZoneColourIndex(levelNumber + 1, colourCount)};
}

}  // namespace game
