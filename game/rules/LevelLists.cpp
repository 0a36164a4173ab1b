/*
 * Reads the records that say which boards make up which level, and tells which levels are bosses.
 * The list readers pass each board name through ReadBoardName, so a name without a board asset is
 * a fault while the settings are read and not when the level is played. Numbers are held to ranges
 * as they are read.
 */
#include "game/rules/LevelLists.h"

#include "engine/assets/Resources.h"
#include "game/rules/LevelTemplate.h"

namespace game {
namespace {

constexpr int kMaxBoardsPerLevel = 100;

// Appends to `names`, so the list should come in empty; otherwise the check for emptiness would
// pass on old entries.
void ReadBoardNames(const JsonNode& node, std::vector<std::string>& names) {
    for (const JsonNode& item : node.Items()) ReadBoardName(item, names.emplace_back());
    node.Require(!names.empty(), "must not be empty");
}

// The lower bound of 0.1 keeps a multiplier from being zero or negative.
void ReadMultiplier(const JsonNode& node, const char* key, float& multiplier) {
    node.ReadInRange(key, multiplier, 0.1f, 100);
}

}  // namespace

// A negative levelID is below the designed count, so it gives false and never indexes the list.
// Past the designed levels `cadence` is a divisor and must not be 0.
bool IsBossLevel(const std::vector<SuperLevelData>& designed, int levelID, int cadence) {
    const int count = static_cast<int>(designed.size());
    if (levelID < count) return levelID >= 0 && designed[levelID].isBoss;
    // Counting starts afresh after the designed levels: with 10 of them and a cadence of 5, the
    // first boss is levelID 14, then 19.
    return (levelID - count + 1) % cadence == 0;
}

void ReadBoardName(const JsonNode& node, std::string& name) {
    // The name has to be read first, since the asset path is built from it.
    from_json(node, name);
    node.Require(Resources::Exists(LevelTemplate::AssetPath(name)),
                 "there is no board named \"" + name + "\"");
}

void from_json(const JsonNode& node, SuperLevelData& level) {
    node.AllowOnly({"listLevels", "isBoss"});
    ReadBoardNames(node["listLevels"], level.listLevels);
    node.ReadOptional("isBoss", level.isBoss);
}

void from_json(const JsonNode& node, LevelsPoolString& pool) {
    ReadBoardNames(node["listLevels"], pool.listLevels);
}

void from_json(const JsonNode& node, LevelsSettings& levels) {
    ReadNonEmpty(node["superLevelsData"], levels.superLevelsData);
    ReadNonEmpty(node["levelsPoolString"], levels.levelsPoolString);
    node.Read("bigLevelsPoolString", levels.bigLevelsPoolString);
}

void from_json(const JsonNode& node, DifficultySettings& difficulty) {
    node.ReadInRange("indexMaxLevel1", difficulty.indexMaxLevel1, 0);
    node.ReadInRange("indexMaxLevel2", difficulty.indexMaxLevel2, 0);
    ReadMultiplier(node, "multiplierBossLevel1", difficulty.multiplierBossLevel1);
    ReadMultiplier(node, "multiplierBossLevel2", difficulty.multiplierBossLevel2);
    ReadMultiplier(node, "multiplierBossLevel3", difficulty.multiplierBossLevel3);
    ReadMultiplier(node, "multiplierLevel1", difficulty.multiplierLevel1);
    ReadMultiplier(node, "multiplierLevel2", difficulty.multiplierLevel2);
    ReadMultiplier(node, "multiplierLevel3", difficulty.multiplierLevel3);
    // At least one board, so that a random super level is never empty; the cap of 100 bounds its
    // length.
    node.ReadInRange("levelsPerSuperlevel", difficulty.levelsPerSuperlevel, 1, kMaxBoardsPerLevel);
    // Unlike its neighbours this may be 0, which turns the extra boards off.
    node.ReadInRange("plusOneLevelPerSuperlevelEveryXLevels",
                     difficulty.plusOneLevelPerSuperlevelEveryXLevels, 0);
    node.ReadInRange("maxLevelsPerSuperlevel", difficulty.maxLevelsPerSuperlevel, 1, kMaxBoardsPerLevel);
}

void from_json(const JsonNode& node, LevelPackData& pack) {
    node.Read("ID", pack.ID);
    node["ID"].Require(!pack.ID.empty(), "must not be empty");
    ReadNonEmpty(node["listSuperLevels"], pack.listSuperLevels);
    // Ten super levels are accepted and an eleventh is a fault.
    node["listSuperLevels"].Require(
        pack.listSuperLevels.size() <= LevelPackData::kMaxSuperLevels,
        Concat("a pack holds at most ", LevelPackData::kMaxSuperLevels, " super levels"));
    ReadMultiplier(node, "difficultyMultiplier", pack.difficultyMultiplier);
    ReadMultiplier(node, "difficultyMultiplierBoss", pack.difficultyMultiplierBoss);
    node.Read("button", pack.button);
    // An empty picture keeps the button's own; a wrong one would only show as a blank at the pack list.
    node["button"].Require(pack.button.empty() || Resources::Exists(pack.button, ".png"), "names no picture");
    // A price of 0 is allowed; a negative one is not.
    node.ReadInRange("price", pack.price, 0);
}

}  // namespace game
