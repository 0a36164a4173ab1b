#pragma once

#include "engine/assets/JsonNode.h"
#include "game/rules/Prelude.h"

namespace game {

// The settings asset's records of which boards make up which level. Boards go by name.

/// One designed super level: boards that are played in a row.
struct SuperLevelData {
    std::vector<std::string> listLevels;
    bool isBoss = false;
};

/// Boards that a random super level is drawn from.
struct LevelsPoolString {
    std::vector<std::string> listLevels;
};

struct LevelsSettings {
    std::vector<SuperLevelData> superLevelsData;
    std::vector<LevelsPoolString> levelsPoolString;
    /// The boss boards.
    LevelsPoolString bigLevelsPoolString;
};

struct DifficultySettings {
    /// The levels at which the second and the third tier of multipliers take over.
    int indexMaxLevel1 = 0;
    int indexMaxLevel2 = 0;
    float multiplierBossLevel1 = 1, multiplierBossLevel2 = 1, multiplierBossLevel3 = 1;
    float multiplierLevel1 = 1, multiplierLevel2 = 1, multiplierLevel3 = 1;
    /// How many boards a random super level has; a cadence of 0 never adds one.
    int levelsPerSuperlevel = 1;
    int plusOneLevelPerSuperlevelEveryXLevels = 0;
    int maxLevelsPerSuperlevel = 1;
};

struct LevelPackData {
    static constexpr int kMaxSuperLevels = 10;

    std::vector<SuperLevelData> listSuperLevels;
    std::string ID;
    float difficultyMultiplier = 1;
    float difficultyMultiplierBoss = 1;
    /// The picture of the pack's button on the pack menu.
    std::string button;
    /// In coins.
    int price = 200;
};

/// Designed levels say so themselves; after them every `cadence`-th level is a boss.
bool IsBossLevel(const std::vector<SuperLevelData>& designed, int levelID, int cadence);

/// A fault unless a board of that name exists.
void ReadBoardName(const JsonNode& node, std::string& name);

void from_json(const JsonNode& node, SuperLevelData& level);
void from_json(const JsonNode& node, LevelsPoolString& pool);
void from_json(const JsonNode& node, LevelsSettings& levels);
void from_json(const JsonNode& node, DifficultySettings& difficulty);
void from_json(const JsonNode& node, LevelPackData& pack);

}  // namespace game
