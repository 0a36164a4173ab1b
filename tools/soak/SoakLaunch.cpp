#include "tools/soak/SoakLaunch.h"

#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Fakes.h"
#include "engine/platform/Screen.h"
#include "engine/store/FolderLock.h"
#include "engine/store/Prefs.h"
#include "game/board/LevelManager.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/scenes/Scenes.h"
#include "sdk/Session.h"
#include "tools/soak/EarnedProgress.h"
#include "tools/soak/RandomPlayer.h"
#include "tools/soak/SoakAds.h"

namespace tools {
namespace {

using namespace engine;

/// The rate the game asks for on a phone.
constexpr float kFrameSeconds = 1.0f / 30;
constexpr long kFramesBetweenReports = 300;

class Reporter {
public:
    explicit Reporter(int descriptor) : descriptor_(descriptor) {}

    void Say(const std::string& what, const auto&... details) const {
        const std::string line = Concat(what, " ", details..., "\n");
        for (std::size_t written = 0; written < line.size();) {
            const ssize_t now = write(descriptor_, line.data() + written, line.size() - written);
            if (now <= 0) return;
            written += static_cast<std::size_t>(now);
        }
    }

private:
    int descriptor_;
};

/// Every switch of every remote record flipped at random; the numbers keep their defaults.
std::filesystem::path WriteRandomRemoteAnswer(const std::filesystem::path& folder, std::mt19937& random) {
    nlohmann::json answer = nlohmann::json::object();
    game::DebugRemoteConfigData records;
    records.ForEachRecord([&](auto& record) {
        nlohmann::json fields = nlohmann::json::object();
        record.Fields([&]<class T>(const char* name, T&) {
            if constexpr (std::same_as<T, bool>) fields[name] = std::bernoulli_distribution(0.5)(random);
        });
        answer[record.kName] = fields;
    });
    const std::filesystem::path file = folder / "soak-remote-answer.json";
    std::ofstream(file) << answer.dump(2);
    return file;
}

}  // namespace

int PlayLaunch(const LaunchPlan& plan, int reportDescriptor) {
    const Reporter report(reportDescriptor);
    std::mt19937 random(plan.seed);
    if (!plan.assets.empty()) Resources::SetRoot(plan.assets);
    Random::InitState(static_cast<int>(random()));
    Screen::SetSize(540, 960);
    FakeClock clock;
    FakeDevice device;
    FakeHaptics haptics;
    Platform platform(clock, device, haptics);

    const Result<FolderLock> lock = FolderLock::Acquire(plan.dataDir);
    if (!lock) {
        report.Say("error", lock.error());
        return kLaunchCannotStart;
    }
    const std::filesystem::path remoteAnswer = WriteRandomRemoteAnswer(plan.dataDir, random);
    Runtime runtime;
    const std::shared_ptr<game::GameSettings> settings =
        Resources::Load<game::GameSettings>(game::GameSettings::kAssetPath);
    if (!settings || !game::Launch({.forceRemoteConfig = true})) {
        report.Say("error", "the game's settings cannot be used");
        return kLaunchCannotStart;
    }
    Prefs::Open(plan.dataDir / "prefs.sqlite");
    EarnedProgress earned = EarnedProgress::Read(*settings);
    report.Say("progress", 0, " ", earned.ToLine());

    SoakAds ads(random());
    sdk::Session services(
        {.analyticsFile = plan.dataDir / "analytics.jsonl", .remoteItemsFile = remoteAnswer}, ads);
    // From the game itself rather than from analytics, which the player may refuse on the privacy panel.
    int levelsEnded = 0;
    double gameTime = 0, lastLevelEvent = 0;
    const SubscriptionId ends = game::R::OnGameEnd.Add([&](bool won) {
        const game::LevelManager* manager = game::R::get ? game::R::get->levelManager.get() : nullptr;
        if (won && manager && !manager->IsLastLevel()) return;
        lastLevelEvent = gameTime;
        ++levelsEnded;
        report.Say("ended", won ? 1 : 0);
    });
    Ref<game::R> started;

    RandomPlayer player(random());
    for (long frame = 0;; ++frame) {
        if (frame == plan.killFrame) {
            report.Say("kill", frame);
            raise(SIGKILL);
        }
        player.Act();
        // A restart on the win screen takes back the level that the win added, to be won again.
        const bool onWinScreen = game::R::get && game::R::get->won;
        runtime.Step(kFrameSeconds);
        gameTime += kFrameSeconds;
        if (game::R::get && game::R::get->hasStarted && (!started || started.get() != game::R::get.get())) {
            started = game::R::get;
            lastLevelEvent = gameTime;
        }
        clock.utc += std::chrono::milliseconds(static_cast<int>(kFrameSeconds * 1000));

        if (const EarnedProgress now = EarnedProgress::Read(*settings); !(now == earned)) {
            const bool replay = onWinScreen && now.sagaLevel == earned.sagaLevel - 1;
            earned = now;
            report.Say(replay ? "replay" : "progress", frame, " ", earned.ToLine());
        }
        if (frame % kFramesBetweenReports == 0) report.Say("frame", frame);
        if (gameTime - lastLevelEvent > plan.stuckSeconds) {
            report.Say("stuck", frame);
            return kLaunchStuck;
        }
        const bool enough = plan.levelsToEnd > 0 && levelsEnded >= plan.levelsToEnd;
        if (enough ||
            (frame % kFramesBetweenReports == 0 && std::chrono::steady_clock::now() > plan.deadline)) {
            report.Say("frame", frame);
            break;
        }
    }
    game::R::OnGameEnd.Remove(ends);
    Prefs::Close();
    return kLaunchDone;
}

}  // namespace tools
