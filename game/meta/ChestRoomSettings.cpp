/*
 * Reads the chest room's rewards and counts from JSON and turns down a setup that the room could
 * not play. Faults within one field are reported on its node while parsing. Load then makes the
 * checks that need several values together, among them the number of chest places and the remote
 * switch for board skins.
 */
#include "game/meta/ChestRoomSettings.h"

#include "engine/assets/Resources.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {

void from_json(const JsonNode& node, ChestRoomSettings& settings) {
    node.AllowOnly({"defaultRewards", "defaultBestReward", "keysMax", "chestsMax", "timeBetweenLoop"});
    node.Read("defaultRewards", settings.defaultRewards);
    node.Read("defaultBestReward", settings.defaultBestReward);
    node.ReadInRange("keysMax", settings.keysMax, 1);
    node.ReadInRange("chestsMax", settings.chestsMax, 1);
    node.ReadInRange("timeBetweenLoop", settings.timeBetweenLoop, 0.1f);
    // A reward that has already failed to read is left alone, since its sprite name means nothing
    // then.
    const auto checkPicture = [](const JsonNode& reward, const RewardInfo& read) {
        if (!reward.failed() && !Resources::Exists(read.sprite, ".png"))
            reward["sprite"].Fail("names no picture");
    };
    // The shorter of the two lists bounds the loop, so each node is checked against the reward at
    // its own index.
    const std::vector<JsonNode> rewards = node["defaultRewards"].Items();
    for (std::size_t index = 0; index < rewards.size() && index < settings.defaultRewards.size(); ++index)
        checkPicture(rewards[index], settings.defaultRewards[index]);
    checkPicture(node["defaultBestReward"], settings.defaultBestReward);
}

std::shared_ptr<const ChestRoomSettings> ChestRoomSettings::Load(int places) {
    const auto settings = Resources::Load<ChestRoomSettings>(kAssetPath);
    if (!settings) return nullptr;
    // An empty fault means that the setup fits.
    const std::string fault =
        ChestRoomFault(settings->keysMax, settings->chestsMax, places, settings->defaultRewards.size(),
                       RemoteConfigLoader::ShopRemoteConfig.IsBoardSkinEnabled);
    if (!fault.empty()) {
        Log::Error(Resources::Locate(kAssetPath, ".json").string(), ": ", fault);
        return nullptr;
    }
    return settings;
}

}  // namespace game
