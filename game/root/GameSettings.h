#pragma once

#include "engine/render/Material.h"
#include "game/board/CubeSkin.h"
#include "game/root/BoardSkinData.h"
#include "game/rules/LevelLists.h"

namespace game {

/// The one authored settings asset. Loading checks everything the game later divides by or indexes with.
struct GameSettings {
    static constexpr char kAssetPath[] = "GameSettings";
    /// The A/B group of the players who are in no experiment.
    static constexpr char kControlGroup[] = "Control";

    int levelUnlockSwipe = 15;
    int levelUnlockSwipeForCubeAB = 17;
    int levelUnlockCubeShooter = 12;
    /// The boards whose levels teach ice and countdowns.
    std::string levelFirstIceCube;
    std::string levelFirstCountdownCube;
    int starsEveryXLevels = 5;
    int bigLevelsEveryXLevels = 20;
    int unlockSkinEveryXStars = 50;
    /// In percent.
    float chanceOfBonusCubePerLevel = 20;
    std::vector<CubeSkin> skins;
    std::vector<BoardSkinData> boardSkins;
    bool returnToMapAfterEveryLevel = false;
    float chanceForCubeToHaveStarSwipe = 0.05f;
    /// In seconds.
    int cooldownTimerSwipe = 3600;
    /// By A/B group.
    OrderedMap<DifficultySettings> difficultySettings;
    OrderedMap<LevelsSettings> levelsSettings;
    std::vector<LevelPackData> levelPacks;
    std::vector<MaterialPtr> zoningMats;
    std::vector<Color> sagamapBackgroundColors;
    std::vector<Color> gameBackgroundColors1;
    std::vector<Color> gameBackgroundColors2;
    int powerupSlots = 3;
    int firstLevelWithPowerupsNotPermanentBoosters = 9;
    int firstLevelWithPowerups = 5;
    int unlockPowerupSlotEveryXLevelNotPermanentBoosters = 25;
    int unlockPowerupSlotEveryXLevel = 10;
    int coinsWon1Star = 10;
    int coinsWon2Star = 15;
    int coinsWon3Star = 30;

    /// Settles the two booster unlock levels from the remote configuration, in memory only.
    void SetPowerUpUnlockValues();
};

void from_json(const JsonNode& node, GameSettings& settings);

}  // namespace game
