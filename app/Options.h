/*
 * Carries what the command line asked for from ParseOptions to Run; an empty optional, string or
 * path means that the option was not given, and whoever reads it picks the default.
 */
#pragma once

#include <filesystem>
#include <vector>

#include "app/Prelude.h"

namespace app {

/// The command line; `kUsage` says what each option does.
struct Options {
    bool help = false;
    bool headless = false;
    bool tablet = false;
    bool showcase = false;
    bool verbose = false;
    bool offline = false;
    std::optional<glm::ivec2> window;
    std::optional<int> frames;
    std::optional<int> fps;
    std::optional<int> msaa;
    std::optional<int> seed;
    std::string language;
    std::filesystem::path screenshot;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    std::filesystem::path remoteConfig;

    // An explicit --window wins; otherwise the height is 960 and --tablet changes the width.
    glm::ivec2 windowSize() const {
        return window.value_or(tablet ? glm::ivec2(720, 960) : glm::ivec2(540, 960));
    }
};

extern const char kUsage[];

Result<Options> ParseOptions(const std::vector<std::string>& arguments);

}  // namespace app
