#pragma once

#include <optional>

namespace game {

enum class LevelMapState { Played, Current, Locked };

/// What one node of the level map shows. Node i of the map stands for the level index
/// `lastLevelFinished - CurrentNodeIndex(lastLevelFinished) + i`.
struct MapNodeSetup {
    /// The level number shown, from 1.
    int levelNumber = 0;
    LevelMapState state = LevelMapState::Locked;
    /// The level index whose boss flag the node shows.
    int bossIndex = 0;
    bool hasStar = false;
};

/// The node of the level to play next: the map keeps the two levels before it below it, or fewer at the
/// start of the game.
int CurrentNodeIndex(int lastLevelFinished);

/// Node `index` when the map opens without anything to show unlocking.
MapNodeSetup InstantNode(int index, int lastLevelFinished, int starsEveryXLevels);
/// Node `index` when the player comes back from a win: the level to play next is still locked, to light
/// up in front of the player.
MapNodeSetup UnlockingNode(int index, int lastLevelFinished, int starsEveryXLevels);
/// The node of the level just won, whose path fills up to the next one; none at the very start, where no
/// level is behind the player.
std::optional<int> JustWonNodeIndex(int lastLevelFinished);

/// The space under the first node when the map's focus is node `focusIndex`; the authored one from 2 on.
float OffsetBottomFor(int focusIndex, float authored);
/// The vertical scroll position that brings node `focusIndex` into view.
float ScrollPositionFor(int focusIndex);

/// The colour of a level on a map that changes colour every ten levels, as an index into `colourCount`
/// colours.
int ZoneColourIndex(int levelNumber, int colourCount);

/// Where one colour of such a map gives way to the next.
struct ZoneBackdrop {
    /// Below the node.
    int background = 0;
    /// From the node upwards.
    int next = 0;
};
/// Only the nodes of every tenth level mark where one colour gives way to the next.
std::optional<ZoneBackdrop> ZoneBackdropAt(int levelNumber, int colourCount);

}  // namespace game
