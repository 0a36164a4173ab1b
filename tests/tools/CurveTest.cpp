#include "tests/support/BoardArt.h"
#include "tests/support/GameTest.h"
#include "tools/levels/CasualPlayer.h"
#include "tools/levels/Commands.h"
#include "tools/levels/Curve.h"

namespace test {
namespace {

using namespace game;

TEST(CasualPlayer, WinsOnlyWhatItCanWinAndTheSameEveryTime) {
    struct Case {
        BoardArt board;
        int budget;
        double least, most;
    };
    const Case cases[] = {
        // It takes a win it can see.
        {kOneMoveBoard, 1, 1, 1},
        {kOneMoveBoard, 0, 0, 0},
        // Two moves at least: one move short is never enough.
        {{{"#.eA"}}, 1, 0, 0},
        {{{"#.eA"}}, 8, 0.5, 1},
        // The countdown runs out before the cube can reach its goal.
        {{{"A.", "#1"}}, 10, 0, 0},
    };
    for (const auto& [art, budget, least, most] : cases) {
        SCOPED_TRACE(testing::Message() << art.rows[0] << " in " << budget);
        const LevelTemplate board = art.ToTemplate();
        const double rate = tools::CasualWinRate(board, budget);
        EXPECT_GE(rate, least);
        EXPECT_LE(rate, most);
        EXPECT_EQ(tools::CasualWinRate(board, budget), rate);
    }
}

TEST(CasualPlayer, WinsMoreWithMoreMovesAndLessOnTwoBoardsThanOnOne) {
    const LevelTemplate board = BoardArt{{"#A#B#", "#...#", "#a.b#", "#.#.#", "#####"}}.ToTemplate();
    double before = 0;
    for (const int budget : {2, 3, 4, 6, 9, 14}) {
        // Each try plays the same swipes as far as a smaller budget let it, so it can only win more.
        const double rate = tools::CasualWinRate(board, budget);
        EXPECT_GE(rate, before) << budget;
        before = rate;
    }
    EXPECT_GT(before, 0);
    EXPECT_LE(tools::CasualWinRate({&board, &board}, 9), tools::CasualWinRate(board, 9));
}

/// Three designed levels, two pools and a boss pool, with a boss every fifth level past the designed list.
tools::LevelCatalogue SmallCatalogue() {
    tools::LevelCatalogue catalogue;
    catalogue.lists.superLevelsData = {{{"L1"}}, {{"L2"}}, {{"L3"}, true}};
    catalogue.lists.levelsPoolString = {{{"P1_1", "P1_2"}}, {{"P2_1", "P2_2"}}};
    catalogue.lists.bigLevelsPoolString = {{"Boss1", "Boss2"}};
    catalogue.bossCadence = 5;
    for (const char* name : {"L1", "L2", "L3", "P1_1", "P1_2", "P2_1", "P2_2", "Boss1", "Boss2"})
        catalogue.boards.emplace(name, kOneMoveBoard.ToTemplate());
    return catalogue;
}

TEST(PlayOrder, PlaysTheDesignedListThenDrawsAsTheGameDoes) {
    const tools::LevelCatalogue catalogue = SmallCatalogue();
    const std::vector<SuperLevelData> order = tools::PlayOrder(catalogue, 13, 4);
    ASSERT_EQ(order.size(), 13u);
    EXPECT_EQ(order[0].listLevels, std::vector<std::string>{"L1"});
    EXPECT_TRUE(order[2].isBoss);
    std::vector<std::string> poolsInRound;
    for (int id = 3; id < 13; ++id) {
        SCOPED_TRACE(id);
        ASSERT_EQ(order[id].listLevels.size(), 1u);
        const std::string& name = order[id].listLevels[0];
        const bool isBoss = (id - 3 + 1) % 5 == 0;
        EXPECT_EQ(order[id].isBoss, isBoss);
        EXPECT_EQ(name.starts_with("Boss"), isBoss);
        if (isBoss) continue;
        // Every pool once a round.
        poolsInRound.push_back(name.substr(0, 2));
        if (poolsInRound.size() == 2) {
            EXPECT_NE(poolsInRound[0], poolsInRound[1]);
            poolsInRound.clear();
        }
    }
    EXPECT_EQ(tools::PlayOrder(catalogue, 13, 4).size(), 13u);
    for (int id = 0; id < 13; ++id)
        EXPECT_EQ(tools::PlayOrder(catalogue, 13, 4)[id].listLevels, order[id].listLevels) << id;
}

TEST(PlayOrder, TheCurveCountsTheBoardsSeenBeforeAndNamesThoseItCannotProve) {
    tools::LevelCatalogue catalogue;
    catalogue.lists.superLevelsData = {{{"L1"}}, {{"L2"}}, {{"L1"}}};
    catalogue.lists.levelsPoolString = {{{"P"}}};
    catalogue.lists.bigLevelsPoolString = {{"P"}};
    catalogue.bossCadence = 100;
    catalogue.boards = {{"L1", kOneMoveBoard.ToTemplate()},
                        {"L2", kOneMoveBoard.ToTemplate()},
                        {"P", BoardArt{{"b.A"}}.ToTemplate()}};
    std::ostringstream out;
    // L1, L2, L1, P, P: L1 again two levels on, P again one level on.
    const tools::CurveOptions options{.levels = 5, .stretch = 5, .recentLevels = 1, .play = {.tries = 3}};
    EXPECT_EQ(tools::PrintCurve(catalogue, options, out), 1);
    EXPECT_THAT(out.str(), testing::AllOf(HasSubstr("P: cannot be solved"),
                                          HasSubstr("   1-5        1.0     1    10.0   60% |"),
                                          HasSubstr("|  40%   20%\n")));
}

class LevelStats : public GameTest {};

TEST_F(LevelStats, PrintsTheCurveOfTheGamesOwnLevels) {
    std::ostringstream out;
    EXPECT_EQ(tools::RunLevelTool({"stats", "--levels", "30", "--tries", "4"}, out, out), 0) << out.str();
    EXPECT_THAT(out.str(),
                testing::AllOf(HasSubstr("   1-10  "), HasSubstr("  21-30  "), HasSubstr("countdowns")));
    EXPECT_EQ(tools::RunLevelTool({"stats", "--tries", "0"}, out, out), 2);
    EXPECT_EQ(tools::RunLevelTool({"stats", "extra"}, out, out), 2);
}

/// The game's own designed list and packs, measured once: few tries keep it cheap, and the seed keeps the
/// figures the same on every run.
class ShippedCurve : public GameTest {
protected:
    static constexpr int kStretch = 10;
    static inline const tools::CurveOptions kOptions{.play = {.tries = 24, .seed = 1}};

    /// Measures on first use, within a test, where the game's files are set up.
    static bool Measured() {
        if (!designed_.empty()) return true;
        engine::Result<tools::LevelCatalogue> catalogue = tools::LevelCatalogue::OfTheGame();
        if (!catalogue) {
            ADD_FAILURE() << catalogue.error();
            return false;
        }
        catalogue_ = std::move(*catalogue);
        tools::CurveOptions options = kOptions;
        options.levels = static_cast<int>(catalogue_.lists.superLevelsData.size());
        designed_ = tools::MeasureLevels(catalogue_, options);
        return std::ssize(designed_) == options.levels;
    }

    /// The mean win rate of the levels from `first` (from 0) up to `end`, bosses left out when asked.
    static double MeanWinRate(int first, int end, bool withBosses = true) {
        double sum = 0;
        int count = 0;
        for (int id = first; id < end; ++id) {
            if (designed_[id].isBoss && !withBosses) continue;
            sum += designed_[id].winRate;
            ++count;
        }
        return sum / count;
    }

    static inline tools::LevelCatalogue catalogue_;
    static inline std::vector<tools::LevelFigures> designed_;
};

TEST_F(ShippedCurve, TheDesignedListsWinRateNeverRisesMuchFromOneStretchToTheNext) {
    ASSERT_TRUE(Measured());
    // A rest after a hard stretch is welcome; a stretch much easier than the one before breaks the curve.
    constexpr double kMostRise = 0.12;
    const int designed = static_cast<int>(designed_.size());
    std::vector<double> stretches;
    for (int first = 0; first + kStretch <= designed; first += kStretch) {
        for (int id = first; id < first + kStretch; ++id)
            EXPECT_TRUE(designed_[id].proved) << "level " << id + 1;
        stretches.push_back(MeanWinRate(first, first + kStretch));
    }
    for (std::size_t i = 1; i < stretches.size(); ++i) {
        EXPECT_LE(stretches[i] - stretches[i - 1], kMostRise)
            << "levels " << i * kStretch + 1 << "-" << (i + 1) * kStretch << " against the ten before";
    }
}

TEST_F(ShippedCurve, AfterTheFirstLessonsNoDesignedLevelFallsToARepeatedCycleOfSwipes) {
    ASSERT_TRUE(Measured());
    constexpr int kLessons = 11;
    for (int id = kLessons; id < std::ssize(designed_); ++id)
        EXPECT_FALSE(designed_[id].fallsToCycle) << "level " << id + 1;
}

TEST_F(ShippedCurve, TheFirstBossesRiseWithTheLevelsAroundThemAndTheFreeFirstPackIsGentle) {
    ASSERT_TRUE(Measured());
    // The bosses of the first three stretches, where a new player decides whether to stay.
    std::vector<int> bosses;
    for (int id = 0; id < 3 * kStretch; ++id) {
        if (designed_[id].isBoss) bosses.push_back(id);
    }
    ASSERT_EQ(bosses.size(), 3u);
    EXPECT_GE(designed_[bosses[0]].winRate, MeanWinRate(2 * kStretch, 3 * kStretch)) << "the first boss";
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        const int id = bosses[i];
        const int first = id / kStretch * kStretch;
        // Harder than the levels before it, but no wall.
        EXPECT_GE(designed_[id].winRate, MeanWinRate(first, first + kStretch, false) / 2)
            << "level " << id + 1;
        if (i > 0) {
            EXPECT_LE(designed_[id].winRate, designed_[bosses[i - 1]].winRate) << "level " << id + 1;
        }
    }

    ASSERT_GE(catalogue_.packs.size(), 2u);
    std::vector<double> packs;
    for (const LevelPackData& pack : catalogue_.packs) {
        const std::vector<tools::LevelFigures> levels = tools::MeasurePack(catalogue_, pack, kOptions);
        double sum = 0;
        for (const tools::LevelFigures& level : levels) sum += level.winRate;
        packs.push_back(sum / std::ssize(levels));
    }
    EXPECT_GE(packs[0], MeanWinRate(kStretch, 2 * kStretch)) << "the first pack against levels 11-20";
    for (std::size_t i = 1; i < packs.size(); ++i)
        EXPECT_GE(packs[0], packs[i]) << "the first pack against " << catalogue_.packs[i].ID;
}

}  // namespace
}  // namespace test
