#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace tools {

struct SoakOptions {
    /// Levels to play to an end, won or lost, over all launches; 0 for no such limit.
    int levels = 0;
    /// Wall-clock minutes; 0 for no such limit.
    double minutes = 0;
    unsigned seed = 1;
    /// Empty for a fresh one, removed after a clean soak.
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    /// A launch is killed after about this many frames.
    int framesBetweenKills = 3000;
    /// Game time without a level started, won or lost that counts as stuck.
    double stuckSeconds = 600;
    bool verbose = false;
    bool help = false;
};

inline constexpr char kSoakUsage[] = R"(Usage: hueslide-soak (--levels N | --minutes M) [options]

Plays the game headless from one data folder with seeded random swipes and taps, random ad outcomes
and random remote flags, and kills and relaunches it now and then. Exits with 1, naming the seed and
the frame, on a crash, a sanitizer report, a game stuck for long, or progress lost across a relaunch.

  --levels N            play until N levels have been won or lost
  --minutes M           play for M minutes of wall-clock time
  --seed N              the seed of everything that is chosen at random (default 1)
  --data-dir DIR        play from this folder instead of a fresh one
  --assets DIR          the folder of the game's assets
  --kill-every FRAMES   kill a launch after about this many frames (default 3000)
  --stuck-after SECONDS game time without a level begun or ended that is a fault (default 600)
  --verbose             pass on what the game writes to standard error
  --help                list the options
)";

engine::Result<SoakOptions> ParseSoakOptions(const std::vector<std::string>& arguments);

}  // namespace tools
