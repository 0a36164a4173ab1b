#include "tools/levels/Commands.h"

#include "engine/assets/Resources.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Replay.h"
#include "tools/levels/Solver.h"

namespace tools {
namespace {

using namespace game;
using Arguments = std::vector<std::string>;

constexpr int kFailed = 1;
constexpr int kBadInput = 2;

constexpr char kUsage[] = R"(usage: hueslide-levels check [DIR]
           Validate and solve every board in DIR. Without DIR: the game's own boards, settings and models.
       hueslide-levels solve FILE
           Print a shortest solution, in the letters R D L U.
       hueslide-levels replay FILE MOVES [--seed N] [--bonus]
           Print the board after MOVES as JSON. The seed picks the star cubes and, with --bonus, a bonus cube.
       hueslide-levels check-texts SOURCE_DIR...
           Check that every text key in the sources is translated into every language.)";

struct Outcome {
    int exitCode;
    std::string message;
};

Outcome Verdict(int faults) {
    return faults == 0 ? Outcome{0, "No faults."} : Outcome{kFailed, Concat(faults, " fault(s).")};
}

Result<ReplayOptions> ParseReplayOptions(const Arguments& arguments) {
    ReplayOptions options;
    for (std::size_t i = 3; i < arguments.size(); ++i) {
        if (arguments[i] == "--bonus") {
            options.withBonusCube = true;
        } else if (arguments[i] == "--seed") {
            const std::optional<int> seed = ++i < arguments.size() ? ParseInt(arguments[i]) : std::nullopt;
            if (!seed) return Failure{"--seed needs a whole number"};
            options.seed = *seed;
        } else {
            return Failure{"unknown option " + arguments[i]};
        }
    }
    return options;
}

Outcome SolveOrReplay(const Arguments& arguments) {
    const Result<LevelTemplate> board = ReadJsonFile<LevelTemplate>(arguments[1]);
    if (!board) return {kBadInput, board.error()};
    if (arguments[0] == "solve") {
        const Result<std::string> moves = Solve(*board);
        return moves ? Outcome{0, *moves} : Outcome{kFailed, arguments[1] + ": " + moves.error()};
    }
    const Result<ReplayOptions> options = ParseReplayOptions(arguments);
    if (!options) return {kBadInput, options.error()};
    const Result<std::string> report = Replay(*board, arguments[2], *options);
    return report ? Outcome{0, *report} : Outcome{kBadInput, report.error()};
}

Outcome Run(const Arguments& arguments, std::ostream& out) {
    const std::size_t count = arguments.size();
    const std::string command = count > 0 ? arguments[0] : "";
    if (command == "check" && count == 1) {
        const int boardFaults = CheckBoards(Resources::root() / "Levels", out);
        return Verdict(boardFaults + CheckSettings(out) + CheckModels(out));
    }
    if (command == "check" && count == 2) return Verdict(CheckBoards(arguments[1], out));
    if (command == "check-texts" && count >= 2)
        return Verdict(CheckTexts({arguments.begin() + 1, arguments.end()}, out));
    if ((command == "solve" && count == 2) || (command == "replay" && count >= 3))
        return SolveOrReplay(arguments);
    return {command == "--help" ? 0 : kBadInput, kUsage};
}

}  // namespace

int RunLevelTool(const Arguments& arguments, std::ostream& out, std::ostream& errors) {
    const Outcome outcome = Run(arguments, out);
    (outcome.exitCode == 0 ? out : errors) << outcome.message << '\n';
    return outcome.exitCode;
}

}  // namespace tools
