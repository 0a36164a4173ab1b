/*
 * Fills GameSettings from its JSON node and later settles the booster unlock levels. The from_json
 * function passes numbers through range limits and hands lists, groups, packs and materials to
 * helpers that reject unusable content while the asset is being read. SetPowerUpUnlockValues then
 * overwrites two of the fields read here, so it has to run after the load and once the remote
 * configuration is there.
 */
#include "game/root/GameSettings.h"

#include "game/root/RemoteConfigLoader.h"

namespace game {
namespace {

// The check looks in the filled map, so it has to follow the read.
template <class T>
void ReadGroups(const JsonNode& node, OrderedMap<T>& groups) {
    from_json(node, groups);
    node.Require(groups.Find(GameSettings::kControlGroup),
                 "needs the group \"Control\", which every other falls back to");
}

// Pack IDs are part of the stored keys for unlocking and stars, so two packs with one ID would
// share that progress. Each pack counts itself, which makes 1 the right result; a duplicate gives
// 2.
void ReadPacks(const JsonNode& node, std::vector<LevelPackData>& packs) {
    ReadNonEmpty(node, packs);
    for (const LevelPackData& pack : packs) {
        node.Require(std::ranges::count(packs, pack.ID, &LevelPackData::ID) == 1,
                     "two packs have the ID \"" + pack.ID + "\"");
    }
}

void ReadBackgrounds(const JsonNode& node, std::vector<MaterialPtr>& materials) {
    for (const JsonNode& item : node.Items()) {
        Color top, bottom;
        item.Read("_Color_1", top);
        item.Read("_Color_2", bottom);
        materials.push_back(Material::Gradient(top, bottom));
    }
    // Materials are added one by one above, so emptiness can only be judged after the loop.
    node.Require(!materials.empty(), "must not be empty");
}

}  // namespace

void GameSettings::SetPowerUpUnlockValues() {
    const auto& permanent = RemoteConfigLoader::PermanentBoosters;
    // A remote 0 means that no value was given. With the boosters enabled, remote values of 7 and
    // 0 give a first level of 7 and the asset's own slot interval.
    const auto remoteOr = [&](int remote, int own) {
        return permanent.IsEnabled && remote != 0 ? remote : own;
    };
    firstLevelWithPowerups =
        remoteOr(permanent.firstLevelWithPowerups, firstLevelWithPowerupsNotPermanentBoosters);
    unlockPowerupSlotEveryXLevel =
        remoteOr(permanent.UnlockPowerupSlotEveryXLevels, unlockPowerupSlotEveryXLevelNotPermanentBoosters);
}

void from_json(const JsonNode& node, GameSettings& settings) {
    node.ReadInRange("levelUnlockSwipe", settings.levelUnlockSwipe, 0);
    node.ReadInRange("levelUnlockSwipeForCubeAB", settings.levelUnlockSwipeForCubeAB, 0);
    node.ReadInRange("levelUnlockCubeShooter", settings.levelUnlockCubeShooter, 0);
    ReadBoardName(node["levelFirstIceCube"], settings.levelFirstIceCube);
    ReadBoardName(node["levelFirstCountdownCube"], settings.levelFirstCountdownCube);
    // Intervals start at 1, unlike the levels and amounts that may be 0, because a step of zero
    // cannot be divided by.
    node.ReadInRange("starsEveryXLevels", settings.starsEveryXLevels, 1);
    node.ReadInRange("bigLevelsEveryXLevels", settings.bigLevelsEveryXLevels, 1);
    node.ReadInRange("unlockSkinEveryXStars", settings.unlockSkinEveryXStars, 1);
    // This chance is a percentage, so 20 means 20%; chanceForCubeToHaveStarSwipe is a fraction,
    // where 0.05 means 5%.
    node.ReadInRange("chanceOfBonusCubePerLevel", settings.chanceOfBonusCubePerLevel, 0, 100);
    ReadNonEmpty(node["skins"], settings.skins);
    ReadNonEmpty(node["boardSkins"], settings.boardSkins);
    node.Read("returnToMapAfterEveryLevel", settings.returnToMapAfterEveryLevel);
    node.ReadInRange("chanceForCubeToHaveStarSwipe", settings.chanceForCubeToHaveStarSwipe, 0, 1);
    node.ReadInRange("cooldownTimerSwipe", settings.cooldownTimerSwipe, 0);
    ReadGroups(node["difficultySettings"], settings.difficultySettings);
    ReadGroups(node["levelsSettings"], settings.levelsSettings);
    ReadPacks(node["levelPacks"], settings.levelPacks);
    ReadBackgrounds(node["zoningMats"], settings.zoningMats);
    ReadNonEmpty(node["sagamapBackgroundColors"], settings.sagamapBackgroundColors);
    ReadNonEmpty(node["gameBackgroundColors1"], settings.gameBackgroundColors1);
    ReadNonEmpty(node["gameBackgroundColors2"], settings.gameBackgroundColors2);
    node.ReadInRange("powerupSlots", settings.powerupSlots, 0);
    node.ReadInRange("firstLevelWithPowerupsNotPermanentBoosters",
                     settings.firstLevelWithPowerupsNotPermanentBoosters, 0);
    node.ReadInRange("firstLevelWithPowerups", settings.firstLevelWithPowerups, 0);
    node.ReadInRange("unlockPowerupSlotEveryXLevelNotPermanentBoosters",
                     settings.unlockPowerupSlotEveryXLevelNotPermanentBoosters, 1);
    node.ReadInRange("unlockPowerupSlotEveryXLevel", settings.unlockPowerupSlotEveryXLevel, 1);
    node.ReadInRange("coinsWon1Star", settings.coinsWon1Star, 0);
    node.ReadInRange("coinsWon2Star", settings.coinsWon2Star, 0);
    node.ReadInRange("coinsWon3Star", settings.coinsWon3Star, 0);
}

}  // namespace game
