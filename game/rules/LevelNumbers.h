#pragma once

#include <string>

namespace game {

// How levels are numbered apart from one another, in progress and in analytics.

/// Swipe levels are reported from this number on, clear of the main levels.
inline constexpr int kSwipeLevelOffset = 90000;

/// The number that a swipe level is reported under.
int SwipeLevelNumber(int swipeLevel);

/// A pack level's place in the count of levels finished: packs follow one another, each as long as the
/// longest a pack may be.
int PackLevelNumber(int packNumber, int superLevelID);

/// A pack level's name in analytics: "Level-" + pack ID + "-" + the level inside the pack.
std::string PackLevelName(const std::string& packID, int superLevelID);

}  // namespace game
