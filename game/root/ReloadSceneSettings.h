#pragma once

#include "engine/core/RunState.h"
#include "game/rules/LevelLists.h"
#include "game/rules/LevelTemplate.h"

namespace game {

/// What one scene hands to the next. It lasts for the run and is never stored.
class ReloadSceneSettings {
public:
    ReloadSceneSettings() = delete;

    static inline std::string currentPackID;
    /// The level inside that pack.
    static inline int currentLevelID = 0;
    /// The pools not yet played in this run: the very list of the level manager that last refilled it.
    static inline std::shared_ptr<std::vector<LevelsPoolString>> superLevelStringsUsableThisRound;
    static inline int levelsWithoutBonusCubeInARow = 0;
    static inline bool clickedHomeAfterWinningLevel = false;
    static inline bool showSkinMenuFromStart = false;
    static inline bool showBoardMenuFromStart = false;
    static inline std::vector<LevelTemplatePtr> usableSwipeLevels;

    static inline const RunState::Reset runScoped_ = RunState::Keep(
        currentPackID, currentLevelID, superLevelStringsUsableThisRound, levelsWithoutBonusCubeInARow,
        clickedHomeAfterWinningLevel, showSkinMenuFromStart, showBoardMenuFromStart, usableSwipeLevels);

    /// Back to the values of a fresh launch.
    static void Reset() { runScoped_(); }
};

}  // namespace game
