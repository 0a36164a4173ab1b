#pragma once

#include "game/rules/LevelLists.h"
#include "game/rules/LevelTemplate.h"

namespace game {

/// The boards of one level, loaded and in the order of play. A board that fails to load is left out.
struct SuperLevel {
    std::vector<LevelTemplatePtr> listLevels;
    /// The highest `lvlDifficulty` of its boards.
    float difficulty = 0;
    bool isBoss = false;

    static SuperLevel Load(const SuperLevelData& data);
};

/// How many boards a random super level has, `levelsPastDesigned` counting from 1.
int RandomBoardCount(const DifficultySettings& difficulty, int levelsPastDesigned);

/// Draws `count` names, without repeats for as long as a budget of redraws lasts.
std::vector<std::string> DrawBoardNames(const LevelsPoolString& pool, int count);

/// The boards of a level past the designed list: a boss level's one board from the boss pool, any other
/// level's from one of the pools left this round, which is then taken out of `poolsLeft`. The caller fills
/// `poolsLeft` again with every pool once it runs dry. Empty when there is no pool to draw from.
SuperLevelData DrawRandomSuperLevel(std::vector<LevelsPoolString>& poolsLeft, const LevelsPoolString& bosses,
                                    bool isBoss, int levelsPastDesigned,
                                    const DifficultySettings& difficulty);

}  // namespace game
