#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// The mutable `static inline` fields declared in `header` that no `RunState::Keep` of the same file names:
/// statics that a relaunch would carry over from the last run. A `Ref` is left out: it lapses on its own.
std::vector<std::string> UnkeptStatics(const std::string& header);

/// The headers below `sourceRoot`'s game/ and sdk/, each as a path from it.
std::vector<std::filesystem::path> GameHeaders(const std::filesystem::path& sourceRoot);

}  // namespace test
