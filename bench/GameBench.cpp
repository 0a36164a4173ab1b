#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "tests/support/HeadlessGame.h"

namespace {

using namespace test;

/// The board sizes and cube counts that show how a move and a frame of play grow.
void BoardSizes(benchmark::internal::Benchmark* benchmark) {
    for (const auto& [side, cubes] : {std::pair{7, 10}, {12, 60}, {24, 240}, {48, 960}, {64, 1700}})
        benchmark->Args({side, cubes});
    benchmark->ArgNames({"side", "cubes"});
}

/// A square of ground with cubes of four colours and a few walls spread over it, and no goals, so that
/// the cubes slide back and forth for ever.
BoardArt Scattered(const benchmark::State& state) {
    const auto side = static_cast<int>(state.range(0)), cubes = static_cast<int>(state.range(1));
    // A step that is prime to every side above walks over every cell once before it repeats.
    constexpr int kStep = 37;
    BoardArt art{std::vector<std::string>(side, std::string(side, '.'))};
    const int walls = side * side / 12;
    for (int i = 0; i < cubes + walls; ++i) {
        const int cell = i * kStep % (side * side);
        art.rows[cell / side][cell % side] = i < cubes ? "abcd"[i % 4] : '#';
    }
    return art;
}

void ResolveAndSettleAMove(benchmark::State& state) {
    HeadlessGame game;
    game.Play(Scattered(state));
    Level& board = game.board();
    for (int move = 0; auto _ : state) {
        benchmark::DoNotOptimize(ResolveMove(board.grid, board.listCubes, kDirections[move++ % 4]));
        board.ResetGrid();
    }
}
BENCHMARK(ResolveAndSettleAMove)->Apply(BoardSizes)->Unit(benchmark::kMicrosecond);

/// Swiped round and round, each move started as soon as the last has ended, with a budget that never
/// runs out.
void FrameOfPlay(benchmark::State& state) {
    HeadlessGame game;
    game.Play(Scattered(state));
    game.StepSeconds(3);
    for (int move = 0; auto _ : state) {
        game.manager().moveCount = 0;
        if (!game.board().onMove) game.controls().Move(kDirections[move++ % 4]);
        game.Step();
    }
}
BENCHMARK(FrameOfPlay)->Apply(BoardSizes)->Unit(benchmark::kMicrosecond);

/// The largest designed board, where cubes do reach their goals: played down to 20 cubes, then again.
void FrameOfPlayOnTheLargestBoard(benchmark::State& state) {
    HeadlessGame game;
    Prefs::SetInt("LastLevelFinished", 29);
    game.LoadMain();
    for (int move = 0; auto _ : state) {
        if (game.board().listCubes.size() < 20) {
            state.PauseTiming();
            game.LoadMain();
            state.ResumeTiming();
        }
        game.manager().moveCount = 0;
        if (!game.board().onMove) game.controls().Move(kDirections[move++ % 4]);
        game.Step();
    }
}
BENCHMARK(FrameOfPlayOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
