#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "tests/support/HeadlessGame.h"

namespace {

using namespace test;

void ResolveAndSettleAMoveOf60Cubes(benchmark::State& state) {
    HeadlessGame game;
    BoardArt art{std::vector<std::string>(12, std::string(12, '.'))};
    for (int i = 0; i < 68; ++i) art.rows[i * 37 % 144 / 12][i * 37 % 12] = i < 60 ? "abcd"[i % 4] : '#';
    game.Play(art);
    Level& board = game.board();
    for (int move = 0; auto _ : state) {
        benchmark::DoNotOptimize(ResolveMove(board.grid, board.listCubes, kDirections[move++ % 4]));
        board.ResetGrid();
    }
}
BENCHMARK(ResolveAndSettleAMoveOf60Cubes)->Unit(benchmark::kMicrosecond);

/// The largest designed board, swiped round and round with a budget that never runs out.
void FrameOfPlay(benchmark::State& state) {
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
BENCHMARK(FrameOfPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
