/*
 * Turns parsed options into one run of the program and its exit code. Process-wide state is set
 * first (log sink, asset root, random seed, screen size), then come the platform, the window with
 * its renderer, the runtime, and either the showcase scene or the game with its locked data
 * folder, preferences and services. PlayFrames then runs on these locals of Run, which stay alive
 * until it has returned. A failure on the way there ends the run with kFailed.
 */
#include "app/App.h"

#include <random>

#include "app/Desktop.h"
#include "app/FrameLoop.h"
#include "app/Showcase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/store/FolderLock.h"
#include "engine/store/Prefs.h"
#include "game/root/Localization.h"
#include "game/scenes/Scenes.h"
#include "sdk/ScriptedAdPolicy.h"
#include "sdk/Session.h"
#include "sdk/SimulatedAdScreen.h"

namespace app {
namespace {

constexpr int kFailed = 1;

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

Result<Presentation> OpenPresentation(const Options& options) {
    // Only the default size gives way to a small display; a size that was asked for is kept.
    auto window = Window::Open(options.windowSize(), !options.window && !options.frames);
    if (!window) return Failure{window.error()};
    auto renderer = Renderer::Create(options.msaa);
    // A window opened above is closed again on this return, as its owner goes out of scope.
    if (!renderer) return Failure{renderer.error()};
    return Presentation{std::move(*window), std::move(*renderer)};
}

}  // namespace

int Run(const Options& options) {
    // Taken before any other work, so that the start-up times include everything Run does.
    const auto launched = std::chrono::steady_clock::now();
    if (options.verbose) Log::SetSink(Log::WriteToStandardError);
    Resources::SetRoot(options.assets);
    // The argument of value_or is evaluated either way, so the random device is read even when
    // --seed is given.
    Random::InitState(options.seed.value_or(static_cast<int>(std::random_device()())));
    Screen::SetSize(options.windowSize().x, options.windowSize().y);

    DesktopClock clock;
    DesktopDevice device(options.language, options.offline);
    DesktopHaptics haptics;
    Platform platform(clock, device, haptics);
    platform.isDebugBuild = kIsDebugBuild;

    // A headless run gets an empty Presentation; its null window is what tells PlayFrames not to
    // draw.
    Result<Presentation> presentation = options.headless ? Presentation{} : OpenPresentation(options);
    if (!presentation) {
        Log::Error(presentation.error());
        return kFailed;
    }

    Runtime runtime;
    const sdk::Translate translate = [](const std::string& key) {
        return game::Localization::GetTranslation(key);
    };
    // Both ad policies are declared before `services`, which is handed one of them, and so are
    // destroyed after it.
    sdk::SimulatedAdScreen adScreen(translate);
    sdk::ScriptedAdPolicy scriptedAds;
    std::optional<sdk::Session> services;
    // Declared out here so that the lock taken in the branch below lasts through PlayFrames.
    std::optional<FolderLock> dataLock;
    if (options.showcase) {
        LoadShowcase();
    } else {
        const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
        // Comes before Prefs::Open, so that a run which cannot have the folder leaves without
        // opening its preferences.
        Result<FolderLock> lock = FolderLock::Acquire(dataDir);
        if (!lock) {
            Log::Error(lock.error());
            return kFailed;
        }
        dataLock.emplace(std::move(*lock));
        if (!game::Launch({.forceRemoteConfig = !options.remoteConfig.empty()})) return kFailed;
        Prefs::Open(dataDir / "prefs.sqlite");
        const sdk::SessionConfig config{.analyticsFile = dataDir / "analytics.jsonl",
                                        .remoteItemsFile = options.remoteConfig.empty()
                                                               ? Resources::Locate("RemoteConfig", ".json")
                                                               : options.remoteConfig,
                                        .translate = options.headless ? nullptr : translate};
        // The cast gives both arms of the conditional the same type, AdPolicy.
        services.emplace(config, options.headless ? static_cast<sdk::AdPolicy&>(scriptedAds) : adScreen);
    }

    // With --frames 60 the run is unpaced with fixed steps; with --headless alone it is paced but
    // its steps are still fixed.
    const FramePlan plan{.frames = options.frames,
                         .paced = !options.frames,
                         .fixedSteps = options.frames || options.headless,
                         .fps = options.fps,
                         .screenshot = options.screenshot,
                         .launched = launched};
    const bool wroteScreenshot = PlayFrames(plan, runtime, *presentation, haptics);
    Prefs::Close();
    return wroteScreenshot ? 0 : kFailed;
}

}  // namespace app
