#pragma once

#include <string>
#include <vector>

#include "engine/assets/JsonNode.h"
#include "game/rules/Prelude.h"

namespace game {

// What the chest room pays: a list made for each opening, paid chest by chest in the order the chests are
// opened, whichever chest is tapped.

/// One chest's content: stars, or for the best reward a board skin.
struct RewardInfo {
    /// The reward is a board skin; without one left to win it pays `amount` in stars.
    bool IsSkin = false;
    /// Its picture's asset path.
    std::string sprite;
    int amount = 0;

    bool operator==(const RewardInfo&) const = default;
};

void from_json(const JsonNode& node, RewardInfo& reward);

namespace chestrewards {
/// Where the best reward is paid, counted from 0: third while no board skin has been won, else somewhere
/// from the fourth to the eighth chest.
inline constexpr int kFirstSkinPosition = 2;
inline constexpr int kLaterSkinFirst = 3;
inline constexpr int kLaterSkinLast = 7;
}  // namespace chestrewards

/// The rewards of one opening in paying order: the authored ones shuffled, and the best one put where the
/// rule above says with board skins on, or shuffled in with the rest without them.
std::vector<RewardInfo> RewardsOfAnOpening(const std::vector<RewardInfo>& defaults, const RewardInfo& best,
                                           bool boardSkinsOn, bool anyBoardSkinWon);

/// What keeps an authored room from paying every chest, and the best reward on a chest when board skins
/// are on; empty when it serves. `places` is how many chests the room has room for.
std::string ChestRoomFault(int keysMax, int chestsMax, int places, std::size_t defaultRewards,
                           bool boardSkinsOn);

/// Refills a row of keys, `available` in row order: each spent key, from the first, is made available
/// while `count` lasts. Returns how many keys must be added to the row: what is left of `count` when it
/// is more than the row holds, else none. The first filling of an empty row therefore adds `count`.
int RefillKeys(std::vector<bool>& available, int count);

}  // namespace game
