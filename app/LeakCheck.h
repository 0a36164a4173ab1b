#pragma once

namespace app {

// A debug build checks for leaks at exit, but the GL driver and the libraries it brings are unloaded
// before that, and a leak of theirs would then be reported with no name that a suppression could match.
// Keeps every library loaded so far loaded until the process ends; does nothing without the sanitizers.
void KeepLibrariesForLeakCheck();

}  // namespace app
