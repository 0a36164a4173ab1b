/*
 * Builds levels of several boards, either loading the boards a list names or drawing names at
 * random. DrawRandomSuperLevel chooses the pool, RandomBoardCount the number and DrawBoardNames
 * the names; the result is the same kind of data that Load takes.
 */
#include "game/rules/SuperLevel.h"

#include "engine/core/Random.h"

namespace game {

SuperLevel SuperLevel::Load(const SuperLevelData& data) {
    SuperLevel level{.isBoss = data.isBoss};
    for (const std::string& name : data.listLevels) {
        // A null board is dropped without a gap, so the list may end up shorter than the names, or
        // empty.
        if (LevelTemplatePtr board = LevelTemplate::Load(name)) {
            level.listLevels.push_back(std::move(board));
            Log::Info("Resources loaded");
        }
    }
    return level;
}

int RandomBoardCount(const DifficultySettings& difficulty, int levelsPastDesigned) {
    const auto cadence = static_cast<float>(difficulty.plusOneLevelPerSuperlevelEveryXLevels);
    // A cadence of 0 means no growth and avoids the division. With 3 boards, a cadence of 5 and a
    // maximum of 6, 12 levels past give 2 extra, so 5.
    const float extra = cadence == 0 ? 0 : std::floor(static_cast<float>(levelsPastDesigned) / cadence);
    return static_cast<int>(
        std::min<float>(difficulty.levelsPerSuperlevel + extra, difficulty.maxLevelsPerSuperlevel));
}

std::vector<std::string> DrawBoardNames(const LevelsPoolString& pool, int count) {
    constexpr int kRedrawBudget = 50;
    std::vector<std::string> names;
    if (pool.listLevels.empty()) return names;

    std::vector<bool> taken(pool.listLevels.size());
    for (int redraws = kRedrawBudget; std::ssize(names) < count;) {
        const int index = Random::Index(pool.listLevels.size());
        // Only a repeat spends a redraw. Once the 50 are gone repeats are accepted, so the loop
        // ends even when `count` exceeds the pool.
        if (taken[index] && redraws-- > 0) continue;
        taken[index] = true;
        names.push_back(pool.listLevels[index]);
    }
    return names;
}

SuperLevelData DrawRandomSuperLevel(std::vector<LevelsPoolString>& poolsLeft, const LevelsPoolString& bosses,
                                    bool isBoss, int levelsPastDesigned,
                                    const DifficultySettings& difficulty) {
    if (isBoss) return {DrawBoardNames(bosses, 1), true};
    if (poolsLeft.empty()) return {};
    const int pool = Random::Index(poolsLeft.size());
    const int count = RandomBoardCount(difficulty, std::max(levelsPastDesigned, 0));
    // The names are drawn before the erase, which would shift or destroy the pool they are read
    // from.
    SuperLevelData level{DrawBoardNames(poolsLeft[pool], count), false};
    poolsLeft.erase(poolsLeft.begin() + pool);
    return level;
}

}  // namespace game
