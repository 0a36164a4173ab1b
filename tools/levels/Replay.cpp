/*
 * Plays a string of move letters on a board and reports the result as JSON, and reads a board back
 * from such a report or from a plain board file. Replay seeds the random picks, runs the letters
 * through Puzzle and stores the remaining cubes under "board", the key that ReadBoardOrReplay
 * looks for.
 */
#include "tools/levels/Replay.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/rules/SpecialCubes.h"
#include "tools/levels/BoardGenerator.h"
#include "tools/levels/Puzzle.h"

namespace tools {
namespace {

using namespace game;
using Json = nlohmann::ordered_json;

Puzzle::Cubes SeedCubes(const LevelTemplate& board, const ReplayOptions& options) {
    // Seeding must come before both picks, and the bonus pick feeds the star pick, so the same
    // seed and options give the same cubes.
    Random::InitState(options.seed);
    Puzzle::Cubes cubes = board.cubes;
    const std::optional<int> bonus = options.withBonusCube ? PickBonusCube(cubes) : std::nullopt;
    for (const int index : PickStarCubes(cubes, board.amountOfStarCubes, bonus)) cubes[index].hasStar = true;
    if (bonus) cubes[*bonus].isBonus = true;
    return cubes;
}

}  // namespace

Result<std::string> Replay(const LevelTemplate& board, const std::string& moves,
                           const ReplayOptions& options) {
    Puzzle puzzle(board);
    Puzzle::Cubes cubes = SeedCubes(board, options);
    int counted = 0;
    for (const char letter : moves) {
        const std::optional<Direction> direction = DirectionOf(letter);
        // Tested before the countdown check, so a bad letter fails the replay even after play has
        // stopped.
        if (!direction) return Failure{Concat("'", letter, "' is not a move; use R, D, L and U")};
        if (!puzzle.IsLost(cubes)) counted += puzzle.Play(cubes, *direction);
    }

    // IsWon holds for a board without cubes, so a win also needs at least one counted move.
    Json report = {{"moves", counted}, {"won", counted > 0 && puzzle.IsWon(cubes)}, {"cubes", Json::array()}};
    for (int index = 0; const CubeState& cube : cubes) {
        report["cubes"].push_back({{"index", index++},
                                   {"type", static_cast<int>(cube.type)},
                                   {"x", cube.x},
                                   {"y", cube.y},
                                   {"collected", puzzle.IsCollected(cube)},
                                   {"ice", cube.isIce},
                                   {"countdown", cube.isCountdown ? Json(cube.countdown) : Json(nullptr)},
                                   {"bonus", cube.isBonus},
                                   {"star", cube.hasStar}});
    }
    // The cubes still standing, as a board file, so that what a replay leaves can be solved from there.
    LevelTemplate after = board;
    // Everything else of the board is kept, and the cubes go in with the ice and countdowns they
    // have now.
    after.cubes.clear();
    for (const CubeState& cube : cubes)
        if (!puzzle.IsCollected(cube)) after.cubes.push_back(cube);
    // Parsed again so that the board nests as an object instead of a quoted string.
    report["board"] = Json::parse(BoardFileText(after));
    return report.dump();
}

Result<LevelTemplate> ReadBoardOrReplay(const std::filesystem::path& file) {
    const Result<std::string> text = ReadFile(file);
    if (!text) return Failure{text.error()};
    // With exceptions off, broken text yields a discarded value, which is no object. It then falls
    // through to the plain board case, whose parse error is returned with the file name.
    const Json json = Json::parse(*text, nullptr, false);
    if (json.is_object() && json.contains("board")) {
        Result<LevelTemplate> board = ParseJson<LevelTemplate>(json["board"].dump());
        if (!board) return Failure{Concat(file.string(), ": board: ", board.error())};
        return board;
    }
    Result<LevelTemplate> board = ParseJson<LevelTemplate>(*text);
    if (!board) return Failure{Concat(file.string(), ": ", board.error())};
    return board;
}

}  // namespace tools
