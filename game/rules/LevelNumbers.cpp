/*
 * Turns swipe and pack levels into the numbers and names they are counted and reported under.
 */
#include "game/rules/LevelNumbers.h"

#include "engine/core/Saturating.h"
#include "engine/core/Strings.h"
#include "game/rules/LevelLists.h"

namespace game {

int SwipeLevelNumber(int swipeLevel) {
    // Saturates, so a huge swipe level cannot overflow into a negative number.
    return SaturatingAdd(swipeLevel, kSwipeLevelOffset);
}

int PackLevelNumber(int packNumber, int superLevelID) {
    return superLevelID + packNumber * LevelPackData::kMaxSuperLevels;
}

std::string PackLevelName(const std::string& packID, int superLevelID) {
    return Concat("Level-", packID, "-", superLevelID);
}

}  // namespace game
