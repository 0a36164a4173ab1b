#pragma once

#include <chrono>
#include <filesystem>

namespace tools {

/// One launch of the game in a soak, all of it decided by `seed`.
struct LaunchPlan {
    unsigned seed = 0;
    /// The frame at which the launch is killed, if any.
    long killFrame = 0;
    /// Ends the launch once this many levels have ended in it; 0 for no such limit.
    int levelsToEnd = 0;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    double stuckSeconds = 600;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
};

/// Exit codes of a launch, besides the kill.
inline constexpr int kLaunchDone = 0;
inline constexpr int kLaunchStuck = 3;
inline constexpr int kLaunchCannotStart = 4;

/// Plays one launch in this process and tells how it goes through `report`, one line at a time:
/// "progress FRAME JSON" whenever what the player has earned changes (first as found at launch), "ended WON"
/// for every level that ends, "frame N" now and then, "kill N" just before it kills itself, "stuck N" and
/// "error TEXT". Returns an exit code, unless it was killed.
int PlayLaunch(const LaunchPlan& plan, int report);

}  // namespace tools
