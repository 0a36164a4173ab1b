#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// What the pack menus show and where a finished pack leads, from the stars stored for each level.

/// A level's stars when it was never won.
inline constexpr int kNeverWonStars = -1;

/// The three looks of a pack's button.
enum class PackLook { Locked, Unlocked, Complete };

/// The levels won at least once: a win with no star counts.
int PlayedLevels(const std::vector<int>& stars);
PackLook LookOfPack(bool bought, int played, int count);
/// "played / count".
std::string PackProgressText(int played, int count);
/// The share of the bar that is filled; an empty pack shows an empty bar.
float PackProgressFill(int played, int count);

/// Where the player goes on after the last level of pack `finished`: the first bought pack after it in
/// the list, or none, when the pack list is where to go.
std::optional<int> PackAfter(int finished, const std::vector<bool>& bought);
/// The first level of a pack never won, or its first level once all have been.
int FirstLevelToPlay(const std::vector<int>& stars);

}  // namespace game
