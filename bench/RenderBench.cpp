#include <benchmark/benchmark.h>

#include <ctime>

#include "app/FrameLoop.h"
#include "app/Showcase.h"
#include "bench/BareProgram.h"
#include "bench/ChildProcess.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/RemoteConfigLoader.h"
#include "tests/support/HeadlessGame.h"

// Run under an X server with a screen of at least 1080 x 1920, and name the bare program in
// HUESLIDE_GL_BASELINE to have every figure also as a ratio to it (see the README).

namespace {

using namespace test;

constexpr int kBareFrames = 120;

glm::ivec2 PhoneSize(int width) {
    return {width, width * 16 / 9};
}

std::unique_ptr<app::Window> OpenWindow(benchmark::State& state, glm::ivec2 size) {
    auto window = app::Window::Open(size, false);
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return nullptr;
    }
    if (Screen::size() != Vec2(size)) {
        state.SkipWithError("The display is too small for the window");
        return nullptr;
    }
    // As the bare program does: the frame rate is what the drawing costs, not the display's.
    SDL_GL_SetSwapInterval(0);
    return std::move(*window);
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

/// Steps, draws and presents at a phone's shape, waiting for every frame, in rounds of `kRoundFrames`
/// with the bare program run before the first and after each: every round's frame rate as a ratio to the
/// bare program's either side of it, the lowest and the highest reported.
void DrawFrames(benchmark::State& state, HeadlessEngine& engine) {
    constexpr int kRoundFrames = 20;
    const glm::ivec2 size = PhoneSize(static_cast<int>(state.range(0)));
    const int samples = static_cast<int>(state.range(1));
    const auto window = OpenWindow(state, size);
    if (!window) return;
    const auto renderer = app::Renderer::Create(samples);
    const auto drawFrame = [&] {
        engine.Step();
        (*renderer)->Draw();
        window->Present();
        glFinish();
    };
    drawFrame();
    double seconds = 0, cpuSeconds = 0;
    bench::Range ratios;
    std::optional<bench::BareRun> bare = bench::RunBareProgram(kBareFrames, samples, size);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessSeconds();
        for (int frame = 0; frame < kRoundFrames; ++frame) drawFrame();
        const double round = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds += round;
        cpuSeconds += ProcessSeconds() - cpuStart;
        state.PauseTiming();
        const std::optional<bench::BareRun> after = bench::RunBareProgram(kBareFrames, samples, size);
        if (bare && after)
            ratios.Add(kRoundFrames / round / ((bare->framesPerSecond + after->framesPerSecond) / 2));
        bare = after;
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations() * kRoundFrames);
    state.counters["fps"] = frames / seconds;
    // Every thread's, the driver's included: steadier than the frame rate on a busy machine.
    state.counters["cpu_ms"] = cpuSeconds * 1000 / frames;
    if (!ratios.empty()) {
        state.counters["vs_bare_low"] = ratios.low;
        state.counters["vs_bare_high"] = ratios.high;
    }
    state.counters["load"] = bench::LoadAverage();
}

void ShowcaseFrame(benchmark::State& state) {
    HeadlessEngine engine;
    app::LoadShowcase();
    DrawFrames(state, engine);
}
BENCHMARK(ShowcaseFrame)->ArgsProduct({{540}, {4}})->ArgNames({"width", "msaa"})->Iterations(4);

/// The largest boss board with the HUD over it, once its show is over.
void MainSceneFrame(benchmark::State& state) {
    HeadlessGame game;
    game.config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 29);
    // The board in play: the booster's tutorial, which this level shows first, is behind the player.
    Prefs::SetInt("TutoBoosterShown", 1);
    game.LoadMain();
    game.StepSeconds(3);
    DrawFrames(state, game);
}
BENCHMARK(MainSceneFrame)
    ->ArgsProduct({{540, 1080}, {0, 4}})
    ->ArgNames({"width", "msaa"})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

/// The cube shooter's tower with 600 cubes to spend, the finger down: a shot every frame, the cubes in the
/// air and the blocks dissolving as they fill; drawn outlined, as shipped, and without, for what the outlines
/// cost.
void CubeShooterFrame(benchmark::State& state) {
    HeadlessGame game;
    game.config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 29);
    Prefs::SetInt("CubesCollected", 600);
    RemoteConfigLoader::Use(game.config);
    game.LoadScene("CubeShooter");
    game.Press(Screen::size() / 2.0f);
    game.StepSeconds(3);
    Camera::main()->outlines = state.range(2) != 0;
    DrawFrames(state, game);
}
BENCHMARK(CubeShooterFrame)
    ->ArgsProduct({{540, 1080}, {0, 4}, {1, 0}})
    ->ArgNames({"width", "msaa", "outlines"})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

/// The tower as a player who keeps coming back sees it: many storeys finished, the camera raised with them,
/// and a long spell of shooting behind, which has filled three storeys more, so that the storeys below stand
/// finished in view and every cube of the launcher is in the air.
void TallTowerFrame(benchmark::State& state) {
    constexpr int kStoreysBuilt = 8;
    constexpr int kStoreysShot = 3;
    constexpr int kLongestSpell = 300 * 60;
    HeadlessGame game;
    game.config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 29);
    Prefs::SetInt("CubesCollected", 5000);
    CubeShooterSave::SetPatternsCompleted(kStoreysBuilt);
    CubeShooterSave::SetPreviousPatternID(2);
    CubeShooterSave::SetCurrentPatternID(4);
    CubeShooterSave::SetNextPatternID(1);
    RemoteConfigLoader::Use(game.config);
    game.LoadScene("CubeShooter");
    game.Press(Screen::size() / 2.0f);
    const int spell = game.FramesUntil(
        [] { return CubeShooterSave::PatternsCompleted() >= kStoreysBuilt + kStoreysShot; }, kLongestSpell);
    if (spell == HeadlessGame::kNever) return state.SkipWithError("The tower did not rise");
    // Until the camera has come up with the last storey.
    game.StepSeconds(2);
    const CubeShooterManager& shooter = *CubeShooterManager::Instance();
    state.counters["spell_s"] = static_cast<double>(spell) * HeadlessGame::kFrame;
    state.counters["in_air"] =
        static_cast<double>(shooter.PooledCube) - static_cast<double>(shooter.IdleCubes());
    DrawFrames(state, game);
}
BENCHMARK(TallTowerFrame)
    ->ArgsProduct({{540, 1080}, {0, 4}})
    ->ArgNames({"width", "msaa"})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

/// The level map as a returning player finds it: twelve levels won, every one-time announcement behind
/// them, the shipped configuration's features on.
void MapFrame(benchmark::State& state) {
    HeadlessGame game;
    game.config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    Prefs::SetInt("LastLevelFinished", 12);
    Prefs::SetInt("CSTutorialShown", 1);
    RemoteConfigLoader::Use(game.config);
    game.LoadScene("MapMenu");
    game.StepSeconds(2);
    DrawFrames(state, game);
}
BENCHMARK(MapFrame)
    ->ArgsProduct({{540, 1080}, {0, 4}})
    ->ArgNames({"width", "msaa"})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

/// A menu page on which nothing moves (the settings), played in real time at the game's 30 frames a
/// second: the share of a core that it takes, drawing included.
void StillScreen(benchmark::State& state) {
    constexpr int kFrameRate = 30;
    HeadlessGame game;
    Prefs::SetInt("LastLevelFinished", 12);
    game.LoadScene("MapMenu");
    if (!game.Tap("Tab4")) return state.SkipWithError("The menu has no settings tab");
    app::Presentation presentation{OpenWindow(state, PhoneSize(540))};
    if (!presentation.window) return;
    presentation.renderer = std::move(*app::Renderer::Create());
    presentation.wantsSound = false;
    app::DesktopHaptics haptics;
    // Once drawn, the page is not drawn again.
    app::PlayFrames({.frames = kFrameRate, .fps = kFrameRate}, *game.runtime, presentation, haptics);

    const auto play = [&](int frames) {
        const double cpuBefore = ProcessSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        app::PlayFrames({.frames = frames, .fps = kFrameRate}, *game.runtime, presentation, haptics);
        return std::pair(
            ProcessSeconds() - cpuBefore,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count());
    };
    // Every run of frames draws its first, as the game's one run does when it starts: what a longer run
    // costs beyond a shorter one is the still page alone.
    double cpuSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        const int frames = static_cast<int>(state.range(0)) * kFrameRate;
        const auto [shortCpu, shortWall] = play(frames);
        const auto [longCpu, longWall] = play(2 * frames);
        cpuSeconds += longCpu - shortCpu;
        wallSeconds += longWall - shortWall;
    }
    state.counters["cores"] = cpuSeconds / wallSeconds;
}
BENCHMARK(StillScreen)->Arg(3)->ArgName("seconds")->Iterations(1)->Unit(benchmark::kSecond);

/// From the game's trace line that begins with `what`.
std::optional<double> TracedSeconds(const std::vector<std::string>& lines, const std::string& what) {
    constexpr std::string_view kAfter = " shown after ";
    for (const std::string& line : lines) {
        const auto at = line.find(what);
        const auto seconds = line.find(kAfter, at);
        if (at != line.npos && seconds != line.npos) return std::stod(line.substr(seconds + kAfter.size()));
    }
    return std::nullopt;
}

/// The launch of the game itself, to its first frame and to its first playable one, beside the bare
/// program's first frame at the same size and multisampling; the second argument turns the driver's
/// shader cache off.
void StartUp(benchmark::State& state) {
    constexpr int kSamples = 4;
    const glm::ivec2 size = PhoneSize(540);
    const bool shaderCache = state.range(1) != 0;
    TempDir data;
    Prefs::Open(data.path() / "prefs.sqlite");
    Prefs::SetInt("ZORVEX_PRIVACY_CONSENT", 1);
    Prefs::SetInt("LastLevelFinished", static_cast<int>(state.range(0)));
    Prefs::Close();

    const std::vector<std::string> command = {HUESLIDE_PROGRAM, "--verbose",
                                              "--msaa",         std::to_string(kSamples),
                                              "--window",       Concat(size.x, "x", size.y),
                                              "--data-dir",     data.path().string()};
    std::vector<std::string> environment;
    if (!shaderCache) environment.push_back("MESA_SHADER_CACHE_DISABLE=true");
    double first = 0, playable = 0, bare = 0;
    bench::Range firstVsBare;
    for (auto _ : state) {
        const auto lines = bench::RunProgram(command, environment, [](const std::string& line) {
            return line.find("First playable frame") != line.npos;
        });
        const auto firstShown = TracedSeconds(lines, "First frame");
        const auto playableShown = TracedSeconds(lines, "First playable frame");
        if (!firstShown || !playableShown) return state.SkipWithError("The game did not trace its start");
        first += *firstShown;
        playable += *playableShown;
        if (const auto run = bench::RunBareProgram(2, kSamples, size, shaderCache)) {
            bare += run->firstFrameSeconds;
            firstVsBare.Add(*firstShown / run->firstFrameSeconds);
        }
    }
    const auto mean = [&](double total) {
        return benchmark::Counter(total / static_cast<double>(state.iterations()));
    };
    state.counters["first_s"] = mean(first);
    state.counters["playable_s"] = mean(playable);
    state.counters["playable_after_first_s"] = mean(playable - first);
    if (!firstVsBare.empty()) {
        state.counters["bare_first_s"] = mean(bare);
        state.counters["first_vs_bare_low"] = firstVsBare.low;
        state.counters["first_vs_bare_high"] = firstVsBare.high;
    }
    state.counters["load"] = bench::LoadAverage();
}
BENCHMARK(StartUp)
    ->ArgsProduct({{0, 29}, {1, 0}})
    ->ArgNames({"level", "cache"})
    ->Iterations(5)
    ->Unit(benchmark::kSecond);

}  // namespace
