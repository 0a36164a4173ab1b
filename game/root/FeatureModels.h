#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Model.h"
#include "game/Prelude.h"

// The models of the chest room, the cube shooter, the paint mode and the boosters, and what each feature
// needs of them. A feature that loads one of them refuses it, logging its fault, when it does not serve;
// the asset checker does the same for every one of them.
namespace game::models {

// The chest room. A chest is a top-level node "Chest" with the clips "Show", "Open" and "Giggle"; the key
// one with "KeyIdle" (a loop) and "Collect". The room's chests stand at "Stage/Spot0" onwards, front row
// first, and its "Camera" frames them.
inline constexpr char kChestCommon[] = "Models/ChestRoom/ChestCommon";
inline constexpr char kChestBest[] = "Models/ChestRoom/ChestBest";
inline constexpr char kKey[] = "Models/ChestRoom/Key";
/// The key row's pictures: a key that can open a chest, and a spent one.
inline constexpr char kKeyOnPicture[] = "Models/ChestRoom/KeyOn";
inline constexpr char kKeyOffPicture[] = "Models/ChestRoom/KeyOff";
inline constexpr char kChestRoom[] = "Models/ChestRoom/Room";
inline constexpr char kChestSpot[] = "Stage/Spot";
/// As many chests as the room has places for; an opening needs at least 8.
inline constexpr int kChestSpots = 9;

// The cube shooter: "Base", "Storey", "Launcher" (clip "Shoot"), "Checkpoint" (clip "Reach", its words at
// "Text"), the place "Launch" and the "Camera" of the first storey.
inline constexpr char kTower[] = "Models/CubeShooter/Tower";

// The boosters' props: the bomb (clip "Fuse", a loop) and the tin of paint, whose first child is the paint.
inline constexpr char kBomb[] = "Models/Boosters/Bomb";
inline constexpr char kPaintDrop[] = "Models/Boosters/Paint";

// The paint mode's scene: "Island" and "Sea", then the elements in unlock order, then "Camera" and "Sun".
inline constexpr char kCalmoraScene[] = "Models/Paint/Island";
inline constexpr int kMinColors = 3;

/// What the level map builds its scene with: the paint mode's scene and the chest room's.
inline constexpr const char* kBuiltWithTheMap[] = {kCalmoraScene, kChestRoom, kChestCommon, kKey};

/// A camera node: it looks along its z with its own field of view.
inline constexpr char kCamera[] = "Camera";
/// A light node: it shines along its z.
inline constexpr char kSun[] = "Sun";

/// The name of an element's colour variant, a child of the element's node: House.Color0 is the first.
std::string ColorNodeName(std::string_view element, int index);
/// The name of an element's look while it is locked, when it has one: House.Default.
std::string DefaultNodeName(std::string_view element);
/// The picture of a colour variant: Models/Paint/Icons/House_0 for the first.
std::string ColorIconPath(std::string_view element, int index);
/// The paint scene's elements, in unlock order.
std::vector<const ModelNode*> CalmoraElements(const Model& scene);

struct ModelContract {
    const char* path;
    /// What keeps the model from serving, naming the node; empty when it serves.
    std::string (*faultIn)(const Model& model);
};

/// Every model above with its contract.
std::span<const ModelContract> FeatureModels();
/// What keeps the model loaded from `path` from serving, naming the node; empty when it serves or when
/// `path` is none of the models above.
std::string FaultIn(std::string_view path, const Model& model);

}  // namespace game::models
