#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

/// The level tool's command line. Returns its exit code: 0, 1 when a check fails or a board has no
/// solution, 2 for bad arguments or an unreadable file.
int RunLevelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tools
