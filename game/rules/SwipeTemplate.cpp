/*
 * Reads a swipe mission, and the list that names the missions, from JSON. A mission is read first
 * as a plain board, then held to a smallest size, then given its goals, drop times and cube
 * templates. The list reads the refill shares and checks that each name in it has a mission asset.
 */
#include "game/rules/SwipeTemplate.h"

#include "engine/assets/Resources.h"

namespace game {
namespace {

/// A rim, a ring of goals on each side and room inside them.
constexpr int kSmallestSide = 5;
// Bounds the total goal and each colour's goal alike.
constexpr int kMostCubesToAbsorb = 9999;
constexpr float kLongestSpawnSeconds = 10;

CubeState ReadCubeTemplate(const JsonNode& node) {
    node.AllowOnly({"type", "isIce", "isCountdown", "countdown"});
    CubeState cube;
    ReadCubeLook(node, cube);
    return cube;
}

void ReadSwipeProperties(const JsonNode& node, SwipeProperties& mission) {
    node.ReadInRange("cubesToSwipeGoal", mission.cubesToSwipeGoal, 0, kMostCubesToAbsorb);
    // The array counts colours from 0 and the file from 1, so index 0 reads "cube1Needed" and
    // index 3 "cube4Needed".
    for (int color = 0; color < kBoardColorCount; ++color) {
        node.ReadInRange(Concat("cube", color + 1, "Needed"), mission.cubeNeeded[color], 0,
                         kMostCubesToAbsorb);
    }
    node.ReadInRange("newCubesSpawnDuration", mission.newCubesSpawnDuration, 0.0f, kLongestSpawnSeconds);
    node.ReadInRange("oneCubeSpawnDuration", mission.oneCubeSpawnDuration, 0.0f, kLongestSpawnSeconds);
    const JsonNode prefabs = node["cubePrefabs"];
    // Appended in the file's order, which is what ties a template to its colour.
    for (const JsonNode& item : prefabs.Items()) mission.cubePrefabs.push_back(ReadCubeTemplate(item));
    // A refill makes its cube from the template of the colour it rolled.
    prefabs.Require(mission.cubePrefabs.size() >= kBoardColorCount,
                    "needs a cube template for each of the four colours, in their order");
}

}  // namespace

void from_json(const JsonNode& node, SwipeTemplate& mission) {
    from_json(node, static_cast<LevelTemplate&>(mission));
    // A board that failed to read stops here, before its size is judged or its goals are read.
    if (node.failed()) return;
    // On a 5 by 5 board of ground the capacity is 3 * 3 = 9, and `InnerRoom` gives 9 - 20 + 12 =
    // 1, a single cell for cubes. At 4 by 4 it would be 4 - 16 + 12 = 0.
    node["gridWidth"].Require(mission.gridWidth >= kSmallestSide,
                              Concat("must be at least ", kSmallestSide, " for a swipe mission"));
    node["gridHeight"].Require(mission.gridHeight >= kSmallestSide,
                               Concat("must be at least ", kSmallestSide, " for a swipe mission"));
    ReadSwipeProperties(node, mission);
}

SwipeTemplatePtr SwipeTemplate::Load(const std::string& name) {
    const std::shared_ptr<SwipeTemplate> mission = Resources::Load<SwipeTemplate>(AssetPath(name));
    // Set while the pointer is still to a mutable mission; what is returned is const.
    if (mission) mission->name = name;
    return mission;
}

void from_json(const JsonNode& node, SwipeMissionList& list) {
    node.AllowOnly({"percentageOfGridToRespawn", "minPercentageOfGridFilled", "levels"});
    node.ReadInRange("percentageOfGridToRespawn", list.shares.percentageOfGridToRespawn, 0.0f, 100.0f);
    node.ReadInRange("minPercentageOfGridFilled", list.shares.minPercentageOfGridFilled, 0.0f, 100.0f);
    const JsonNode names = node["levels"];
    for (const JsonNode& item : names.Items()) {
        // The reference stays good through the check, as the list grows only with the next item.
        std::string& name = list.levels.emplace_back();
        from_json(item, name);
        item.Require(Resources::Exists(SwipeTemplate::AssetPath(name)),
                     "there is no swipe mission named \"" + name + "\"");
    }
    names.Require(!list.levels.empty(), "must not be empty");
}

}  // namespace game
