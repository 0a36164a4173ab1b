#pragma once

#include <array>

#include "game/rules/LevelTemplate.h"
#include "game/rules/SwipeRules.h"

namespace game {

/// What a swipe mission adds to its board.
struct SwipeProperties {
    /// Cubes of any colour to absorb; 0 hands the mission over to the goals per colour.
    int cubesToSwipeGoal = 50;
    /// By `CubeType`, `Cube1` to `Cube4`; 0 is no goal for that colour.
    std::array<int, kBoardColorCount> cubeNeeded{};
    /// The window over which one refill's cubes start to drop, and the wait before input returns.
    float newCubesSpawnDuration = 0.2f;
    /// How long one dropped cube falls.
    float oneCubeSpawnDuration = 0.15f;
    /// The cube that a refill makes in each colour, by `CubeType`; it may be dressed in ice.
    std::vector<CubeState> cubePrefabs;
};

struct SwipeTemplate;
using SwipeTemplatePtr = std::shared_ptr<const SwipeTemplate>;

/// An authored swipe mission: a board whose four sides are goals, with what it takes to win it.
/// docs/levels.md describes its file.
struct SwipeTemplate : LevelTemplate, SwipeProperties {
    /// The missions, in the order they are played; a mission's own file is beside it, under `kFolder`.
    static constexpr char kListPath[] = "SwipeMissions";
    static constexpr char kFolder[] = "SwipeLevels/";

    static std::string AssetPath(const std::string& name) { return kFolder + name; }
    /// Null, with the reason logged, when the mission is missing or broken.
    static SwipeTemplatePtr Load(const std::string& name);
};

void from_json(const JsonNode& node, SwipeTemplate& mission);

/// The missions by name, in their order, and how full the swipe mode keeps its boards.
struct SwipeMissionList {
    swipe::RefillShares shares;
    std::vector<std::string> levels;
};

void from_json(const JsonNode& node, SwipeMissionList& list);

}  // namespace game
