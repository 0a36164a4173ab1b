#include "app/App.h"

#include <random>

#include "app/Desktop.h"
#include "app/FramePacer.h"
#include "app/MixerBackend.h"
#include "app/Showcase.h"
#include "app/Window.h"
#include "app/gl/Renderer.h"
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

/// What a run with a window has and a headless one lacks, in the order it must be set up.
struct Presentation {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<MixerBackend> audio;
};

Result<Presentation> OpenPresentation(const Options& options) {
    // Only the default size gives way to a small display; a size that was asked for is kept.
    auto window = Window::Open(options.windowSize(), !options.window && !options.frames);
    if (!window) return Failure{window.error()};
    auto renderer = Renderer::Create();
    if (!renderer) return Failure{renderer.error()};
    return Presentation{std::move(*window), std::move(*renderer), MixerBackend::Open()};
}

void PlayFrames(const Options& options, Runtime& runtime, const Presentation& presentation,
                const DesktopHaptics& haptics) {
    FramePacer pacer;
    while (!options.frames || Time::frameCount() < *options.frames) {
        const int rate = options.fps.value_or(Time::targetFrameRate);
        const float elapsed = options.frames ? 0 : pacer.WaitForNextFrame(rate);
        if (presentation.window && !presentation.window->PumpEvents()) return;
        runtime.Step(options.frames || options.headless ? 1.0f / rate : elapsed);
        if (!presentation.window) continue;

        presentation.renderer->SetLanguage(game::Localization::LanguageCode());
        presentation.renderer->Draw(haptics.viewShake());
        presentation.renderer->CopyToWindow();
        presentation.window->Present();
    }
}

}  // namespace

int Run(const Options& options) {
    if (options.verbose) Log::SetSink(Log::WriteToStandardError);
    Resources::SetRoot(options.assets);
    Random::InitState(options.seed.value_or(static_cast<int>(std::random_device()())));
    Screen::SetSize(options.windowSize().x, options.windowSize().y);

    DesktopClock clock;
    DesktopDevice device(options.language);
    DesktopHaptics haptics;
    Platform platform(clock, device, haptics);
    platform.isDebugBuild = kIsDebugBuild;

    const Result<Presentation> presentation = options.headless ? Presentation{} : OpenPresentation(options);
    if (!presentation) {
        Log::Error(presentation.error());
        return kFailed;
    }

    Runtime runtime;
    const sdk::Translate translate = [](const std::string& key) {
        return game::Localization::GetTranslation(key);
    };
    sdk::SimulatedAdScreen adScreen(translate);
    sdk::ScriptedAdPolicy scriptedAds;
    std::optional<sdk::Session> services;
    std::optional<FolderLock> dataLock;
    if (options.showcase) {
        LoadShowcase();
    } else {
        const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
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
        services.emplace(config, options.headless ? static_cast<sdk::AdPolicy&>(scriptedAds) : adScreen);
    }

    PlayFrames(options, runtime, *presentation, haptics);
    Prefs::Close();
    if (options.screenshot.empty() || presentation->renderer->Capture().WritePng(options.screenshot))
        return 0;
    Log::Error("Cannot write the screenshot ", options.screenshot.string());
    return kFailed;
}

}  // namespace app
