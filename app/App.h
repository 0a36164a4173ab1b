#pragma once

#include "app/Options.h"

namespace app {

/// Plays until the window is closed or the frames asked for have run. Returns the process's exit code.
int Run(const Options& options);

}  // namespace app
