#pragma once

#include <ostream>

#include "tools/soak/SoakOptions.h"

namespace tools {

/// Launches the game again and again from one data folder, each launch in a process of its own, and judges
/// what each one reports and how it ends. Returns the exit code of the soak.
int Soak(const SoakOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace tools
