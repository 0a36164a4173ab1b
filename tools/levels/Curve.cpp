/*
 * Measures how hard the levels are, in play order and in the packs, and prints the figures as
 * tables. The catalogue is loaded from the settings, PlayOrder lists the levels, and a Curve then
 * studies each distinct board once and keeps the results in facts_. Measuring a level reads those
 * results, so Prove has to run first; both steps spread their work over threads. Counting repeated
 * boards depends on the levels before and so follows in order, after which rows sum up the levels
 * for printing.
 */
#include "tools/levels/Curve.h"

#include <cstdio>
#include <deque>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/root/GameSettings.h"
#include "game/rules/MoveBudget.h"
#include "game/rules/SuperLevel.h"
#include "tools/levels/BoardFacts.h"
#include "tools/levels/Parallel.h"
#include "tools/levels/SwipeCycle.h"

namespace tools {
namespace {

using namespace game;

/// The sums of a row of the table.
struct Row {
    // `fewest` and `mostFewest` cover the proved levels, the other sums all levels added. `seen`
    // and `recent` count boards, not levels, so they are divided by `boards`.
    int levels = 0, proved = 0, fewest = 0, mostFewest = 0, budget = 0, boards = 0, seen = 0, recent = 0,
        cycles = 0;
    // A sum of rates from 0 to 1; whoever prints it divides by `levels`.
    double winRate = 0;

    void Add(const LevelFigures& level) {
        ++levels;
        // An unproved level has no meaningful fewest moves, and adding them would spoil the mean.
        if (level.proved) {
            ++proved;
            fewest += level.fewest;
            mostFewest = std::max(mostFewest, level.fewest);
        }
        budget += level.budget;
        winRate += level.winRate;
        boards += level.boards;
        cycles += level.fallsToCycle;
        seen += level.seenBefore;
        recent += level.seenRecently;
    }
    // The mean over proved levels: 20 moves over 3 levels give "6.7". With none proved it gives a
    // dash instead of dividing by zero.
    std::string Fewest() const { return proved == 0 ? "-" : Format("%.1f", double(fewest) / proved); }
    // Takes a share from 0 to 1, so 0.25 becomes "25%".
    std::string Percent(double share) const { return levels == 0 ? "-" : Format("%.0f%%", 100 * share); }

    static std::string Format(const char* format, double value) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }
};

// Holds the board facts that the level table, the packs and the mechanics line share. It refers to
// the catalogue without copying it, so the catalogue must outlive it.
class Curve {
public:
    Curve(const LevelCatalogue& catalogue, const CurveOptions& options)
        : catalogue_(catalogue), options_(options) {}

    std::vector<LevelFigures> Levels() {
        const std::vector<SuperLevelData> order = PlayOrder(catalogue_, options_.levels, options_.seed);
        // Fills facts_ before the threads below start; from then on they only read it.
        Prove(order);
        std::vector<LevelFigures> levels(order.size());
        // The vector has its full size beforehand and each task writes its own slot, so the tasks
        // need no lock.
        ForEachInParallel(order.size(), [&](std::size_t id) {
            const int threeStar = ThreeStarMoves(order[id]);
            const int budget =
                MoveBudget::ForLevel(threeStar, static_cast<int>(id), order[id].isBoss, catalogue_.difficulty)
                    .nbMaxMoves;
            levels[id] = Measure(order[id], budget);
        });
        // Has to wait for the loop above, which replaces each level's figures as a whole and would
        // wipe these counts.
        CountSeen(order, levels);
        return levels;
    }

    int Print(std::ostream& out) {
        const std::vector<LevelFigures> levels = Levels();
        int unproved = 0;
        // Levels() has filled facts_ with the packs' boards too, so those are reported and counted
        // here. A board counts once, however many levels use it.
        for (const auto& [name, facts] : facts_) {
            if (!facts.IsSolved()) {
                out << name << ": " << facts.solution.Reason(options_.limits) << '\n';
                ++unproved;
            }
        }
        PrintLevels(levels, out);
        PrintPacks(out);
        PrintMechanics(out);
        return unproved;
    }

    /// The pack's levels, at its own budgets.
    std::vector<LevelFigures> Pack(const LevelPackData& pack) {
        // After Levels() the facts are there already; a call for a pack alone has to gather them
        // first. The boards come from the catalogue's packs, so a pack with boards from elsewhere
        // would make the lookups in Measure throw.
        if (facts_.empty()) Prove({});
        std::vector<LevelFigures> levels(pack.listSuperLevels.size());
        ForEachInParallel(levels.size(), [&](std::size_t i) {
            const SuperLevelData& level = pack.listSuperLevels[i];
            const float multiplier = level.isBoss ? pack.difficultyMultiplierBoss : pack.difficultyMultiplier;
            const int budget =
                MoveBudget::ForPackLevel(ThreeStarMoves(level), level.isBoss, multiplier).nbMaxMoves;
            levels[i] = Measure(level, budget);
        });
        return levels;
    }

private:
    /// Every board of the levels and the packs, each once.
    void Prove(const std::vector<SuperLevelData>& order) {
        // A set, because levels share boards and a proof is costly.
        std::set<std::string> names;
        const auto add = [&](const SuperLevelData& level) {
            names.insert(level.listLevels.begin(), level.listLevels.end());
        };
        std::ranges::for_each(order, add);
        for (const LevelPackData& pack : catalogue_.packs) std::ranges::for_each(pack.listSuperLevels, add);
        // Creates every entry before the threads start. Inserting into the map from several
        // threads would be a data race, while filling separate existing entries is not.
        for (const std::string& name : names) facts_[name];
        // Gives the map's entries an index for the parallel loop. The pointers hold because map
        // nodes do not move.
        std::vector<std::pair<const std::string, BoardFacts>*> todo;
        for (auto& entry : facts_) todo.push_back(&entry);
        ForEachInParallel(todo.size(), [&](std::size_t i) {
            const auto found = catalogue_.boards.find(todo[i]->first);
            if (found != catalogue_.boards.end())
                todo[i]->second = StudyBoard(found->second, options_.limits);
        });
    }

    // A level's boards are played on one budget, so their counts add up: boards of 5 and 8 moves
    // give 13.
    int ThreeStarMoves(const SuperLevelData& level) const {
        int moves = 0;
        for (const std::string& name : level.listLevels) moves += Board(name).nbMoves3Star;
        return moves;
    }

    const LevelTemplate& Board(const std::string& name) const { return catalogue_.boards.at(name); }

    // Runs on several threads at once, so it may only read the members. The win rate and the cycle
    // test get all boards of the level together with its one budget.
    LevelFigures Measure(const SuperLevelData& level, int budget) const {
        LevelFigures figures{.isBoss = level.isBoss, .budget = budget};
        std::vector<const LevelTemplate*> boards;
        for (const std::string& name : level.listLevels) {
            const BoardFacts& facts = facts_.at(name);
            // One unproved board makes the whole level unproved.
            figures.proved = figures.proved && facts.IsSolved();
            figures.fewest += facts.FewestMoves();
            // Points into the catalogue, which keeps the boards unchanged while the level is
            // played.
            boards.push_back(&Board(name));
        }
        figures.boards = static_cast<int>(boards.size());
        figures.winRate = CasualWinRate(boards, budget, options_.play);
        figures.fallsToCycle = FallsToACycle(boards, budget);
        return figures;
    }

    void CountSeen(const std::vector<SuperLevelData>& order, std::vector<LevelFigures>& levels) const {
        // The level each board was last met on.
        std::map<std::string, int> lastSeen;
        for (int id = 0; id < std::ssize(order); ++id) {
            for (const std::string& name : order[id].listLevels) {
                // try_emplace leaves an existing entry alone, so `seen` still holds the earlier
                // level when the board is not new.
                const auto [seen, isNew] = lastSeen.try_emplace(name, id);
                if (isNew) continue;
                ++levels[id].seenBefore;
                // Adds 1 when the comparison holds. With 50 recent levels, a board met at index 10
                // is recent at index 60 but not at 61. A board repeated within one level has
                // distance 0 and counts as well.
                levels[id].seenRecently += id - seen->second <= options_.recentLevels;
                // Moves the mark forward, so the next distance is measured from the latest meeting
                // and not from the first.
                seen->second = id;
            }
        }
    }

    void PrintLevels(const std::vector<LevelFigures>& levels, std::ostream& out) const {
        out << "levels      fewest  most  budget  win  | bosses: fewest  budget  win  | cycle | seen  in "
               "last "
            << options_.recentLevels << '\n';
        // The last row may be shorter: 25 levels in stretches of 10 give rows 1-10, 11-20 and
        // 21-25.
        for (std::size_t first = 0; first < levels.size(); first += options_.stretch) {
            Row all, bosses;
            const std::size_t end = std::min(levels.size(), first + options_.stretch);
            for (std::size_t id = first; id < end; ++id) {
                all.Add(levels[id]);
                // A boss level counts in both rows, so the left-hand columns include the bosses.
                if (levels[id].isBoss) bosses.Add(levels[id]);
            }
            char line[160];
            // Levels are numbered from 1 in print: `first` needs one added, while `end`, being one
            // past the last index, is already the last number. A stretch without bosses prints
            // dashes, which also avoids dividing by zero.
            std::snprintf(
                line, sizeof line,
                "%4zu-%-4zu  %6s  %4d  %6.1f  %4s |         %6s  %6s  %4s  | %5d | %4s  %4s\n", first + 1,
                end, all.Fewest().c_str(), all.mostFewest, double(all.budget) / all.levels,
                all.Percent(all.winRate / all.levels).c_str(), bosses.Fewest().c_str(),
                bosses.levels ? Row::Format("%.1f", double(bosses.budget) / bosses.levels).c_str() : "-",
                bosses.levels ? bosses.Percent(bosses.winRate / bosses.levels).c_str() : "-", all.cycles,
                all.Percent(double(all.seen) / all.boards).c_str(),
                all.Percent(double(all.recent) / all.boards).c_str());
            out << line;
        }
    }

    // Not const, because Pack may have to fill facts_.
    void PrintPacks(std::ostream& out) {
        if (catalogue_.packs.empty()) return;
        // A pack's board that the designed list or a pool holds too is one the player may know already.
        std::set<std::string> elsewhere;
        const LevelsSettings& lists = catalogue_.lists;
        // Takes the whole designed list, even the part beyond the number of levels asked for.
        for (const SuperLevelData& level : lists.superLevelsData)
            elsewhere.insert(level.listLevels.begin(), level.listLevels.end());
        for (const LevelsPoolString& pool : lists.levelsPoolString)
            elsewhere.insert(pool.listLevels.begin(), pool.listLevels.end());
        elsewhere.insert(lists.bigLevelsPoolString.listLevels.begin(),
                         lists.bigLevelsPoolString.listLevels.end());

        out << "\npack          levels  fewest  most  budget  win  | cycle | also outside the pack\n";
        for (const LevelPackData& pack : catalogue_.packs) {
            std::vector<LevelFigures> levels = Pack(pack);
            Row row;
            for (std::size_t i = 0; i < levels.size(); ++i) {
                // Pack leaves `seenBefore` at 0, so the field is free to count boards found
                // outside the pack. Row then sums it as `seen`, which feeds the last column.
                for (const std::string& name : pack.listSuperLevels[i].listLevels)
                    levels[i].seenBefore += elsewhere.contains(name);
                row.Add(levels[i]);
            }
            char line[160];
            std::snprintf(line, sizeof line, "%-12s  %6d  %6s  %4d  %6.1f  %4s | %5d | %s\n", pack.ID.c_str(),
                          row.levels, row.Fewest().c_str(), row.mostFewest, double(row.budget) / row.levels,
                          row.Percent(row.winRate / row.levels).c_str(), row.cycles,
                          row.Percent(double(row.seen) / row.boards).c_str());
            out << line;
        }
    }

    void PrintMechanics(std::ostream& out) const {
        int countdowns = 0, countdownsMatter = 0, iced = 0, iceMatters = 0;
        // Goes over distinct boards, so one used by many levels weighs no more than another. A
        // result without the mechanic is present for boards that have it, and Matters compares
        // that with the real solution.
        for (const auto& [name, facts] : facts_) {
            countdowns += facts.withoutCountdowns.has_value();
            countdownsMatter += BoardFacts::Matters(facts.withoutCountdowns, facts.solution);
            iced += facts.withoutIce.has_value();
            iceMatters += BoardFacts::Matters(facts.withoutIce, facts.solution);
        }
        out << "\ncountdowns change the best solution on " << countdownsMatter << " of " << countdowns
            << " boards that have them; ice on " << iceMatters << " of " << iced << '\n';
    }

    const LevelCatalogue& catalogue_;
    CurveOptions options_;
    std::map<std::string, BoardFacts> facts_;
};

}  // namespace

Result<LevelCatalogue> LevelCatalogue::OfTheGame() {
    const auto settings = ReadJsonFile<GameSettings>(Resources::Locate(GameSettings::kAssetPath, ".json"));
    if (!settings) return Failure{settings.error()};
    // The pointers lead into `settings`, so the catalogue below copies what they point at.
    const LevelsSettings* lists = settings->levelsSettings.Find(GameSettings::kControlGroup);
    const DifficultySettings* difficulty = settings->difficultySettings.Find(GameSettings::kControlGroup);
    if (!lists || !difficulty) return Failure{"the settings have no control group"};
    LevelCatalogue catalogue{*lists, *difficulty, settings->bigLevelsEveryXLevels, settings->levelPacks, {}};

    // Gathers the names first, so a board that several lists name is read once.
    std::set<std::string> names;
    const auto add = [&](const std::vector<std::string>& list) { names.insert(list.begin(), list.end()); };
    for (const SuperLevelData& level : lists->superLevelsData) add(level.listLevels);
    for (const LevelsPoolString& pool : lists->levelsPoolString) add(pool.listLevels);
    add(lists->bigLevelsPoolString.listLevels);
    for (const LevelPackData& pack : settings->levelPacks) {
        for (const SuperLevelData& level : pack.listSuperLevels) add(level.listLevels);
    }
    for (const std::string& name : names) {
        auto board = ReadJsonFile<LevelTemplate>(Resources::Locate(LevelTemplate::AssetPath(name), ".json"));
        // One unreadable board fails the whole catalogue, so later lookups of listed names can
        // count on finding their board.
        if (!board) return Failure{board.error()};
        catalogue.boards.emplace(name, std::move(*board));
    }
    return catalogue;
}

std::vector<SuperLevelData> PlayOrder(const LevelCatalogue& catalogue, int count, int seed) {
    const LevelsSettings& lists = catalogue.lists;
    const int designed = static_cast<int>(lists.superLevelsData.size());
    // A count below the designed length cuts the list short, and the drawing loop below then does
    // not run.
    std::vector<SuperLevelData> order(lists.superLevelsData.begin(),
                                      lists.superLevelsData.begin() + std::min(designed, count));
    // Without reseeding, the draws would depend on what used the shared generator before.
    Random::InitState(seed);
    std::vector<LevelsPoolString> poolsLeft;
    for (int id = designed; id < count; ++id) {
        // Starts from the full pools at the first drawn level, and again whenever none is left.
        if (poolsLeft.empty()) poolsLeft = lists.levelsPoolString;
        const bool isBoss = IsBossLevel(lists.superLevelsData, id, catalogue.bossCadence);
        // The drawn levels are numbered from 1: with 30 designed levels, index 30 passes 1.
        SuperLevelData level = DrawRandomSuperLevel(poolsLeft, lists.bigLevelsPoolString, isBoss,
                                                    id + 1 - designed, catalogue.difficulty);
        // A draw without boards ends the list, so the result can be shorter than `count`; callers
        // go by its size.
        if (level.listLevels.empty()) break;
        order.push_back(std::move(level));
    }
    return order;
}

std::vector<LevelFigures> MeasureLevels(const LevelCatalogue& catalogue, const CurveOptions& options) {
    return Curve(catalogue, options).Levels();
}

// `pack` must be one of the catalogue's packs, or use boards that they name.
std::vector<LevelFigures> MeasurePack(const LevelCatalogue& catalogue, const LevelPackData& pack,
                                      const CurveOptions& options) {
    return Curve(catalogue, options).Pack(pack);
}

int PrintCurve(const LevelCatalogue& catalogue, const CurveOptions& options, std::ostream& out) {
    return Curve(catalogue, options).Print(out);
}

}  // namespace tools
