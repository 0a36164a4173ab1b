#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

// The one-way layers of the source tree, as a rule over each #include line: engine/ stands on nothing of
// ours, sdk/ on the engine, game/ on both, and only the front ends (app/, the soak, tests) assemble scenes.

/// Why `includingFile` (a path from the source root) may not include `included`, as written between the
/// quotes or the angle brackets; nothing when it may.
std::optional<std::string> LayerViolation(const std::string& includingFile, const std::string& included,
                                          bool isSystemInclude);

struct IncludeLine {
    std::string file;
    int line = 0;
    std::string included;
    bool isSystemInclude = false;
};

/// Every #include of every source file below `sourceRoot`'s layer folders, in a stable order.
std::vector<IncludeLine> ReadIncludes(const std::filesystem::path& sourceRoot);

}  // namespace test
