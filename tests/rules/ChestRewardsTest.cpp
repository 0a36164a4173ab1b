/*
 * Checks how the chest room shares out rewards, accepts its settings and refills its keys. Draws
 * come from the engine's shared Random, so each test that opens chests seeds it first to repeat
 * the same sequence. Those tests mostly look at where the best reward lands, while the settings
 * and key tests walk tables.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/Random.h"
#include "game/rules/ChestRewards.h"

namespace test {
namespace {

using namespace game;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<RewardInfo> Stars(std::initializer_list<int> amounts) {
    std::vector<RewardInfo> rewards;
    for (const int amount : amounts) rewards.push_back({false, "Sprites/star", amount});
    return rewards;
}

const RewardInfo kBest{true, "Sprites/gift", 100};
// Distinct, ascending amounts let a shuffled opening be sorted by amount and compared with this
// list directly.
const std::vector<RewardInfo> kDefaults = Stars({5, 10, 15, 20, 25, 30, 35, 40});

std::map<int, int> BestPositions(bool boardSkinsOn, bool anyWon, int openings) {
    std::map<int, int> positions;
    for (int opening = 0; opening < openings; ++opening) {
        const std::vector<RewardInfo> rewards = RewardsOfAnOpening(kDefaults, kBest, boardSkinsOn, anyWon);
        EXPECT_EQ(rewards.size(), kDefaults.size() + 1);
        // A missing best reward would be counted at position 9, one past the last, and so add an
        // unexpected key to the map.
        ++positions[std::ranges::find(rewards, kBest) - rewards.begin()];
    }
    return positions;
}

TEST(ChestRewards, TheFirstBoardSkinIsAlwaysInTheThirdChestOpened) {
    Random::InitState(5);
    // Positions count from zero, so 2 is the third chest.
    EXPECT_EQ(BestPositions(true, false, 50), (std::map<int, int>{{2, 50}}));
}

TEST(ChestRewards, LaterBoardSkinsComeFromTheFourthToTheEighthChest) {
    Random::InitState(5);
    const std::map<int, int> positions = BestPositions(true, true, 400);
    EXPECT_EQ(positions.begin()->first, 3);
    EXPECT_EQ(positions.rbegin()->first, 7);
    EXPECT_EQ(positions.size(), 5u) << "each of them";
}

TEST(ChestRewards, WithoutBoardSkinsTheBestRewardIsShuffledInAnywhere) {
    Random::InitState(5);
    EXPECT_EQ(BestPositions(false, false, 600).size(), kDefaults.size() + 1);
}

TEST(ChestRewards, AnOpeningPaysEveryAuthoredRewardOnceInSomeOrder) {
    Random::InitState(9);
    std::vector<RewardInfo> rewards = RewardsOfAnOpening(kDefaults, kBest, true, true);
    std::erase(rewards, kBest);
    std::ranges::sort(rewards, {}, &RewardInfo::amount);
    EXPECT_EQ(rewards, kDefaults);
    // A list too short for the rule still gets its best reward, last.
    EXPECT_EQ(RewardsOfAnOpening(Stars({1}), kBest, true, true).back(), kBest);
}

TEST(ChestRewards, ARoomMustPayEveryChestAndWithBoardSkinsTheBestRewardToo) {
    struct Case {
        int keys, chests;
        std::size_t rewards;
        bool skins;
        const char* fault;
    };
    // One chest holds the best reward, so 9 chests need 8 defaults and 7 are refused. With board
    // skins the best reward can come as late as the eighth chest, so 7 chests are too few.
    const Case cases[] = {
        {3, 9, 8, true, ""},
        {3, 8, 7, true, ""},
        {3, 3, 2, false, ""},
        {0, 9, 8, true, "keysMax is 0"},
        {3, 10, 9, false, "chestsMax is 10"},
        {3, 0, 8, false, "chestsMax is 0"},
        {3, 9, 7, false, "defaultRewards holds 7"},
        {3, 7, 8, true, "chestsMax is 7: with board skins"},
        {3, 8, 6, true, "defaultRewards holds 6"},
    };
    for (const Case& c : cases) {
        const std::string fault = ChestRoomFault(c.keys, c.chests, 9, c.rewards, c.skins);
        if (*c.fault) {
            EXPECT_THAT(fault, HasSubstr(c.fault));
        } else {
            EXPECT_THAT(fault, IsEmpty()) << c.chests << " chests";
        }
    }
}

TEST(ChestRewards, ARefillMakesSpentKeysAvailableAndTheFirstFillsAnEmptyRow) {
    struct Case {
        std::vector<bool> row;
        int count;
        std::vector<bool> after;
        int added;
    };
    // The result is how many keys the row has no slot for: one slot asked for 3 is set and 2 are
    // returned. The row itself keeps its size.
    const Case cases[] = {
        {{}, 3, {}, 3},
        {{false, false, false}, 3, {true, true, true}, 0},
        {{true, false, false}, 3, {true, true, true}, 0},
        {{false, false, false}, 2, {true, true, false}, 0},
        {{true, true, true}, 3, {true, true, true}, 0},
        {{false}, 3, {true}, 2},
    };
    for (Case c : cases) {
        std::vector<bool> row = c.row;
        EXPECT_EQ(RefillKeys(row, c.count), c.added) << c.row.size();
        EXPECT_EQ(row, c.after);
    }
}

}  // namespace
}  // namespace test
