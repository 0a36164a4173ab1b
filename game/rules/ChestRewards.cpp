/*
 * Reads rewards from JSON, checks that an authored room can pay its chests, lays out one opening's
 * rewards in paying order and refills spent keys. The slot that RewardsOfAnOpening picks for a
 * board skin is reached only with enough default rewards, which ChestRoomFault checks beforehand.
 */
#include "game/rules/ChestRewards.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/rules/ListShuffle.h"

namespace game {

void from_json(const JsonNode& node, RewardInfo& reward) {
    node.AllowOnly({"IsSkin", "sprite", "amount"});
    node.ReadOptional("IsSkin", reward.IsSkin);
    node.Read("sprite", reward.sprite);
    node.ReadInRange("amount", reward.amount, 0);
}

std::vector<RewardInfo> RewardsOfAnOpening(const std::vector<RewardInfo>& defaults, const RewardInfo& best,
                                           bool boardSkinsOn, bool anyBoardSkinWon) {
    std::vector<RewardInfo> rewards = defaults;
    // With board skins on this is the only shuffle: one after the insertion would move the best
    // reward off its chosen slot.
    ShuffleList(rewards);
    if (!boardSkinsOn) {
        rewards.push_back(best);
        ShuffleList(rewards);
        return rewards;
    }
    // Range leaves out its upper bound, hence the + 1: the draw gives 3 to 7.
    const int position = anyBoardSkinWon
                             ? Random::Range(chestrewards::kLaterSkinFirst, chestrewards::kLaterSkinLast + 1)
                             : chestrewards::kFirstSkinPosition;
    // The authored list is checked to be long enough at load; a shorter one still gets its best reward.
    rewards.insert(rewards.begin() + std::min<std::size_t>(position, rewards.size()), best);
    return rewards;
}

std::string ChestRoomFault(int keysMax, int chestsMax, int places, std::size_t defaultRewards,
                           bool boardSkinsOn) {
    if (keysMax < 1) return Concat("keysMax is ", keysMax, ": a filling must hold a key");
    if (chestsMax < 1 || chestsMax > places)
        return Concat("chestsMax is ", chestsMax, ": the room has places for 1 to ", places, " chests");
    // The best reward fills one chest itself, so 9 chests need at least 8 default rewards.
    if (defaultRewards + 1 < static_cast<std::size_t>(chestsMax))
        return Concat("defaultRewards holds ", defaultRewards, " rewards: with the best one that pays ",
                      defaultRewards + 1, " of the ", chestsMax, " chests");
    if (!boardSkinsOn) return "";
    const int lastPosition = chestrewards::kLaterSkinLast;
    if (chestsMax < lastPosition + 1)
        return Concat("chestsMax is ", chestsMax, ": with board skins the best reward may be in chest ",
                      lastPosition + 1);
    if (defaultRewards < static_cast<std::size_t>(lastPosition))
        return Concat("defaultRewards holds ", defaultRewards, " rewards: with board skins it needs ",
                      lastPosition, " for the best one to come after them");
    return "";
}

int RefillKeys(std::vector<bool>& available, int count) {
    for (std::size_t key = 0; key < available.size() && count > 0; ++key) {
        if (available[key]) continue;
        available[key] = true;
        --count;
    }
    // With one of three keys spent, a count of 5 refills it and returns 4; a count of 3 leaves 2,
    // no more than the row's 3, and returns 0.
    return count > static_cast<int>(available.size()) ? count : 0;
}

}  // namespace game
