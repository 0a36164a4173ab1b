#pragma once

#include "game/Prelude.h"
#include "game/rules/ChestRewards.h"

namespace game {

/// The authored chest room: what an opening pays, and how many keys and chests it has.
struct ChestRoomSettings {
    static constexpr char kAssetPath[] = "ChestRoom";

    std::vector<RewardInfo> defaultRewards;
    RewardInfo defaultBestReward;
    int keysMax = 3;
    int chestsMax = 9;
    float timeBetweenLoop = 2.5f;

    /// The asset, or null with the reason logged, naming the file and the field: also when it cannot pay
    /// every chest of an opening, or with board skins on, the best reward on a chest.
    static std::shared_ptr<const ChestRoomSettings> Load(int places);
};

void from_json(const JsonNode& node, ChestRoomSettings& settings);

}  // namespace game
