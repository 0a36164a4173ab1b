/*
 * Turns a command line into one call of a check, the solver, a replay, the curve or the generator,
 * and its result into an exit code and a closing message. Run finds the command by its first word
 * in a table, lets Parse sort the other words by the options that command accepts, and checks how
 * many free-standing words are left. The handlers rely on that order: they index the positional
 * words without checking that they exist. Findings and tables go to the output stream as they
 * arise, while the Outcome a handler returns is printed last.
 */
#include "tools/levels/Commands.h"

#include <set>

#include "engine/assets/Resources.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Curve.h"
#include "tools/levels/GenerateCommand.h"
#include "tools/levels/Replay.h"
#include "tools/levels/Solver.h"
#include "tools/levels/SwipeMissions.h"

namespace tools {
namespace {

using namespace game;
using Arguments = std::vector<std::string>;

constexpr int kFailed = 1;
constexpr int kBadInput = 2;

// Both the answer to --help, with exit code 0, and the message for an unknown command or a wrong
// number of words, with exit code 2.
constexpr char kUsage[] = R"(usage: hueslide-levels check [DIR] [--memory MIB]
           Validate and solve every board in DIR. Without DIR: the game's own boards, settings, models and
           swipe missions, each mission played from seeded refills.
       hueslide-levels check-missions
           Play only the swipe missions from seeded refills.
       hueslide-levels solve FILE [--memory MIB]
           Print a shortest solution, in the letters R D L U, and what proving it took.
       hueslide-levels replay FILE MOVES [--seed N] [--bonus]
           Print the board after MOVES as JSON. The seed picks the star cubes and, with --bonus, a bonus cube.
       hueslide-levels stats [--levels N] [--stretch N] [--seed N] [--tries N]
           Print the curve: per stretch of levels in play order, the fewest moves, the budget, a simulated
           casual player's win rate and the share of boards seen before; then the packs. Defaults: 400 levels,
           stretches of 10, seed 1, 100 tries a level.
       hueslide-levels check-texts SOURCE_DIR...
           Check that every text key in the sources is translated into every language.
       hueslide-levels generate RECIPE DIR
           Make the recipe's boards into DIR, each unlike every other board there.
--memory bounds what a proof may hold (default 256 MiB); a board that needs more is too large to prove.)";

struct Outcome {
    int exitCode;
    std::string message;
};

Outcome Verdict(int faults) {
    return faults == 0 ? Outcome{0, "No faults."} : Outcome{kFailed, Concat(faults, " fault(s).")};
}

/// The words of a command line: what stands on its own, options with a whole number, and flags.
struct Words {
    Arguments positional;
    std::map<std::string, int> numbers;
    std::set<std::string> flags;

    // Returns a given value as it stands, even 0 or a negative one, so a caller with a least value
    // must test for it.
    int Number(const std::string& option, int fallback) const {
        const auto found = numbers.find(option);
        return found == numbers.end() ? fallback : found->second;
    }
};

// Starts at 1 because word 0 is the command. "solve a.json --memory 64" gives the positional word
// a.json and the number 64 under --memory. An option given twice keeps its last value, and an
// option the command does not list is an error.
Result<Words> Parse(const Arguments& arguments, const std::set<std::string>& numberOptions,
                    const std::set<std::string>& flagOptions = {}) {
    Words words;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (!word.starts_with("--")) {
            words.positional.push_back(word);
        } else if (flagOptions.contains(word)) {
            words.flags.insert(word);
        } else if (numberOptions.contains(word)) {
            // Steps onto the option's value, so the loop does not take it for a positional word.
            // The bound is tested before the read: an option that ends the line has no value and
            // fails below.
            const std::optional<int> value = ++i < arguments.size() ? ParseInt(arguments[i]) : std::nullopt;
            if (!value) return Failure{word + " needs a whole number"};
            words.numbers[word] = *value;
        } else {
            return Failure{"unknown option " + word};
        }
    }
    return words;
}

Result<SolveLimits> LimitsFrom(const Words& words) {
    SolveLimits limits;
    // The limit is held in bytes and given in MiB, so the default is shifted down by 20 bits here
    // and back up below: 256 MiB is 268435456 bytes.
    const int mebibytes = words.Number("--memory", static_cast<int>(limits.memoryBytes >> 20));
    // Must come before the cast to an unsigned size, which would turn a negative number into an
    // enormous limit.
    if (mebibytes < 1) return Failure{"--memory needs at least 1 MiB"};
    limits.memoryBytes = static_cast<std::size_t>(mebibytes) << 20;
    return limits;
}

Outcome Check(const Words& words, std::ostream& out) {
    const Result<SolveLimits> limits = LimitsFrom(words);
    if (!limits) return {kBadInput, limits.error()};
    if (words.positional.size() == 1) return Verdict(CheckBoards(words.positional[0], out, *limits));
    // Separate statements fix the order of the reports, since the operands of a sum may be
    // evaluated in any order. The swipe missions come last because these three results are
    // complete by then.
    const int boardFaults = CheckBoards(Resources::root() / "Levels", out, *limits);
    const int settingsFaults = CheckSettings(out);
    const int modelFaults = CheckModels(out);
    return Verdict(boardFaults + settingsFaults + modelFaults + CheckSwipeMissions(out));
}

Outcome SolveBoard(const Words& words) {
    const Result<SolveLimits> limits = LimitsFrom(words);
    if (!limits) return {kBadInput, limits.error()};
    const std::string& file = words.positional[0];
    const Result<LevelTemplate> board = ReadBoardOrReplay(file);
    if (!board) return {kBadInput, board.error()};
    // The file did load, so this is a failed board and not bad input. It is answered before any
    // search is spent on it.
    if (board->cubes.empty()) return {kFailed, file + ": has no cubes, so no move can win it"};
    const SolveReport report = Search(*board, *limits);
    if (report.outcome != SolveReport::Outcome::Solved)
        return {kFailed, file + ": " + report.Reason(*limits)};
    // Adding 1023 before the shift rounds up to whole KiB: 2048 bytes print as 2 and 2049 as 3.
    return {0, Concat(report.moves, "\n", report.moves.size(), " moves, proved the fewest in ",
                      report.positions, " positions (", (report.peakBytes + 1023) >> 10, " KiB)")};
}

Outcome ReplayBoard(const Words& words) {
    const Result<LevelTemplate> board = ReadJsonFile<LevelTemplate>(words.positional[0]);
    if (!board) return {kBadInput, board.error()};
    const ReplayOptions options{.seed = words.Number("--seed", 0),
                                .withBonusCube = words.flags.contains("--bonus")};
    const Result<std::string> report = Replay(*board, words.positional[1], options);
    // A replay that fails counts as bad input, like a board file that does not load.
    return report ? Outcome{0, *report} : Outcome{kBadInput, report.error()};
}

Outcome Stats(const Words& words, std::ostream& out) {
    CurveOptions options;
    options.levels = words.Number("--levels", options.levels);
    options.stretch = words.Number("--stretch", options.stretch);
    options.seed = words.Number("--seed", options.seed);
    // One seed drives both the drawing of levels and the simulated player, so the same options
    // repeat the whole table.
    options.play.seed = static_cast<std::uint64_t>(options.seed);
    options.play.tries = words.Number("--tries", options.play.tries);
    // A stretch of 0 would keep the table's loop on its first row for ever.
    if (options.levels < 1 || options.stretch < 1 || options.play.tries < 1)
        return {kBadInput, "--levels, --stretch and --tries need at least 1"};
    const Result<LevelCatalogue> catalogue = LevelCatalogue::OfTheGame();
    if (!catalogue) return {kBadInput, catalogue.error()};
    // The tables are printed even when some proofs fail; the exit code then tells that they are
    // incomplete.
    const int unproved = PrintCurve(*catalogue, options, out);
    if (unproved > 0) return {kFailed, Concat(unproved, " board(s) could not be proved.")};
    return {0, Concat("Seed ", options.seed, ", ", options.play.tries, " tries a level.")};
}

Outcome Run(const Arguments& arguments, std::ostream& out) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "--help") return {0, kUsage};
    struct Command {
        const char* name;
        std::size_t fewest, most;
        std::set<std::string> numbers, flags;
        std::function<Outcome(const Words&)> run;
    };
    // Each row holds the name, the fewest and most positional words, the number options, the flags
    // and the handler. A handler that indexes positional words needs a matching minimum here.
    const Command commands[] = {
        {"check", 0, 1, {"--memory"}, {}, [&](const Words& w) { return Check(w, out); }},
        {"check-missions", 0, 0, {}, {}, [&](const Words&) { return Verdict(CheckSwipeMissions(out)); }},
        {"solve", 1, 1, {"--memory"}, {}, SolveBoard},
        {"replay", 2, 2, {"--seed"}, {"--bonus"}, ReplayBoard},
        {"stats",
         0,
         0,
         {"--levels", "--stretch", "--seed", "--tries"},
         {},
         [&](const Words& w) { return Stats(w, out); }},
        {"generate",
         2,
         2,
         {},
         {},
         [&](const Words& w) {
             return Outcome{GenerateFromRecipe(w.positional[0], w.positional[1], out), "Done."};
         }},
        {"check-texts",
         1,
         SIZE_MAX,
         {},
         {},
         [&](const Words& w) {
             // The pair of iterators makes a path of each word.
             return Verdict(CheckTexts({w.positional.begin(), w.positional.end()}, out));
         }},
    };
    const auto found = std::ranges::find(commands, command, &Command::name);
    if (found == std::end(commands)) return {kBadInput, kUsage};
    const Result<Words> words = Parse(arguments, found->numbers, found->flags);
    if (!words) return {kBadInput, words.error()};
    const std::size_t count = words->positional.size();
    // Guarantees the handlers the words they index, such as the two of replay.
    if (count < found->fewest || count > found->most) return {kBadInput, kUsage};
    return found->run(*words);
}

}  // namespace

// Only the closing message moves to `errors` on failure; the findings before it stay in `out`.
int RunLevelTool(const Arguments& arguments, std::ostream& out, std::ostream& errors) {
    const Outcome outcome = Run(arguments, out);
    (outcome.exitCode == 0 ? out : errors) << outcome.message << '\n';
    return outcome.exitCode;
}

}  // namespace tools
