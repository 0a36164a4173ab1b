#include <benchmark/benchmark.h>

#include "app/Showcase.h"
#include "app/Window.h"
#include "app/gl/Renderer.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "tests/support/HeadlessGame.h"

namespace {

using namespace test;

/// Steps and draws offscreen at the benchmark's width and a phone's shape, waiting for every frame.
void DrawFrames(benchmark::State& state, HeadlessEngine& engine) {
    const auto window = app::Window::Open({90, 160}, false);
    if (!window) return state.SkipWithError(window.error().c_str());
    Screen::SetSize(state.range(), state.range() * 16 / 9);
    const auto renderer = app::Renderer::Create();
    const auto drawFrame = [&] {
        engine.Step();
        (*renderer)->Draw();
        glFinish();
    };
    drawFrame();
    for (auto _ : state) drawFrame();
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

void ShowcaseFrame(benchmark::State& state) {
    HeadlessEngine engine;
    app::LoadShowcase();
    DrawFrames(state, engine);
}
BENCHMARK(ShowcaseFrame)->Arg(540)->Arg(1080)->UseRealTime()->Unit(benchmark::kMillisecond);

void MainSceneFrame(benchmark::State& state) {
    HeadlessGame game;
    game.config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 12);
    game.LoadMain();
    DrawFrames(state, game);
}
BENCHMARK(MainSceneFrame)->Arg(540)->Arg(1080)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
