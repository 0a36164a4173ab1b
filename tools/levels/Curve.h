#pragma once

#include <map>
#include <ostream>

#include "game/rules/LevelLists.h"
#include "tools/levels/CasualPlayer.h"
#include "tools/levels/Solver.h"

namespace tools {

/// What the game assembles its levels from, and every board that its lists name.
struct LevelCatalogue {
    game::LevelsSettings lists;
    game::DifficultySettings difficulty;
    int bossCadence = 20;
    std::vector<game::LevelPackData> packs;
    /// Every board that the lists and the packs name.
    std::map<std::string, game::LevelTemplate> boards;

    /// The game's own: the control group's lists and difficulty, and the boards they name.
    static engine::Result<LevelCatalogue> OfTheGame();
};

/// The first `count` levels in the order a player meets them: the designed list, then levels drawn from the
/// pools by the game's own rules, with the game's generator seeded with `seed` (which leaves it reseeded).
std::vector<game::SuperLevelData> PlayOrder(const LevelCatalogue& catalogue, int count, int seed);

struct CurveOptions {
    int levels = 400;
    /// Levels a row of the table sums up.
    int stretch = 10;
    int seed = 1;
    /// A board seen within this many levels before counts as seen again recently.
    int recentLevels = 50;
    CasualPlay play;
    SolveLimits limits;
};

/// What the curve shows of one level.
struct LevelFigures {
    bool isBoss = false;
    /// False when one of its boards could not be proved; its fewest moves then mean nothing.
    bool proved = true;
    /// Summed over its boards, as its budget is.
    int fewest = 0;
    int budget = 0;
    /// The simulated casual player's, 0 to 1, at that budget.
    double winRate = 0;
    int boards = 0;
    /// Won within its budget by playing one cycle of four swipes over and over.
    bool fallsToCycle = false;
    /// Its boards that an earlier level had, and those of them that it had within `recentLevels` levels.
    int seenBefore = 0;
    int seenRecently = 0;
};

/// The figures of the first `options.levels` levels in play order.
std::vector<LevelFigures> MeasureLevels(const LevelCatalogue& catalogue, const CurveOptions& options);

/// The figures of each level of the pack, at the pack's own budgets.
std::vector<LevelFigures> MeasurePack(const LevelCatalogue& catalogue, const game::LevelPackData& pack,
                                      const CurveOptions& options);

/// Prints, for each stretch of levels in play order, the fewest moves and the budget of a level, the
/// simulated player's win rate, its boss levels apart, the levels that fall to a repeated cycle of swipes and
/// the share of boards seen before; then the same for each pack, and how many countdowns and how much ice
/// change a best solution. Returns how many boards could not be proved.
int PrintCurve(const LevelCatalogue& catalogue, const CurveOptions& options, std::ostream& out);

}  // namespace tools
