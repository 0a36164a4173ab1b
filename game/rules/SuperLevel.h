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

}  // namespace game
