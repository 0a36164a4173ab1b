#pragma once

namespace game {

/// The testers' cheats, which go into the services' debug panel when it first opens. The boot scene of a
/// build with the cheat panel makes it once; it outlives scene loads.
void AddCheatPanel();

}  // namespace game
