#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/assets/Resources.h"
#include "tests/support/BoardArt.h"
#include "tools/levels/CasualPlayer.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Dice.h"
#include "tools/levels/Solver.h"

namespace {

using namespace game;

/// A square board with a rim of goals, one colour a side, walls and holes inside and cubes of all four
/// colours: the kind of board the deeper levels are made of.
test::BoardArt RandomBoard(tools::Dice& dice, int side, int cubes) {
    test::BoardArt art{std::vector<std::string>(side, std::string(side, '.'))};
    for (int i = 1; i < side - 1; ++i) {
        art.rows[0][i] = 'A';
        art.rows[i][side - 1] = 'B';
        art.rows[side - 1][i] = 'C';
        art.rows[i][0] = 'D';
    }
    for (const int corner : {0, side - 1}) art.rows[0][corner] = art.rows[side - 1][corner] = '#';
    const auto inside = [&] { return std::pair{dice.Between(1, side - 2), dice.Between(1, side - 2)}; };
    for (int walls = side * side / 7; walls > 0; --walls) {
        const auto [x, y] = inside();
        art.rows[y][x] = dice.Chance(0.8) ? '#' : ' ';
    }
    for (int placed = 0; placed < cubes;) {
        const auto [x, y] = inside();
        if (art.rows[y][x] != '.') continue;
        art.rows[y][x] = "abcdefgh"[dice.Below(4) + (dice.Chance(0.2) ? 4 : 0)];
        ++placed;
    }
    return art;
}

/// The first boards, from a fixed seed, whose fewest moves are at least `depth`: the same every run.
const std::vector<LevelTemplate>& DeepBoards(int side, int depth) {
    static std::map<std::pair<int, int>, std::vector<LevelTemplate>> found;
    std::vector<LevelTemplate>& boards = found[{side, depth}];
    tools::Dice dice(static_cast<std::uint64_t>(side * 100 + depth));
    while (boards.size() < 4) {
        const LevelTemplate board = RandomBoard(dice, side, dice.Between(side, side + 4)).ToTemplate();
        const tools::SolveReport proof = tools::Search(board, {.maxPositions = 400'000});
        if (proof.outcome == tools::SolveReport::Outcome::Solved && std::ssize(proof.moves) >= depth)
            boards.push_back(board);
    }
    return boards;
}

/// What `check` spends on every shipped board; the tests run it on every run.
void ProveEveryShippedBoard(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(tools::CheckBoards(engine::Resources::root() / "Levels", out));
    }
}
BENCHMARK(ProveEveryShippedBoard)->Unit(benchmark::kMillisecond);

/// One proof of a deep board, by side and least fewest moves; the peak memory is reported too.
void ProveADeepBoard(benchmark::State& state) {
    const auto& boards = DeepBoards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t positions = 0, peak = 0, moves = 0, proofs = 0;
    for (auto _ : state) {
        const tools::SolveReport proof = tools::Search(boards[proofs++ % boards.size()]);
        positions += proof.positions;
        peak = std::max(peak, proof.peakBytes);
        moves += proof.moves.size();
    }
    state.counters["positions"] = static_cast<double>(positions) / static_cast<double>(proofs);
    state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(proofs);
    state.counters["peakKiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(ProveADeepBoard)
    ->ArgNames({"side", "depth"})
    ->Args({7, 10})
    ->Args({7, 14})
    ->Args({9, 12})
    ->Args({9, 16})
    ->Unit(benchmark::kMillisecond);

/// A hundred tries of the simulated player on a deep board, at its three-star count and a half.
void CasualWinRateOfADeepBoard(benchmark::State& state) {
    const LevelTemplate& board = DeepBoards(9, 12).front();
    const int budget = tools::ThreeStarMovesFor(12) * 3 / 2;
    for (auto _ : state) benchmark::DoNotOptimize(tools::CasualWinRate(board, budget));
}
BENCHMARK(CasualWinRateOfADeepBoard)->Unit(benchmark::kMillisecond);

}  // namespace
