#pragma once

#include "game/Prelude.h"

namespace game {

// The cube shooter's scene: its tower, launcher and camera in 3D, and the screens over it.

/// The screens of the shooter, on `canvas`: the height, the counters, the leave and refill buttons, the
/// hint, the praise, the end panel and the new-skin popup.
void AddCubeShooterScreens(Transform* canvas);

}  // namespace game
