#pragma once

#include "game/root/R.h"

namespace game {

// What the scenes have in common.

Camera* AddCameraAndLight();
/// The plane under the board, which fills the view.
MeshRenderer* AddBackgroundPlane(MaterialPtr material, Transform* parent = nullptr);
/// A backdrop of its own with motes drifting over it.
Prefab DriftingBackground(Color top, Color bottom, std::string moteSprite);
MaterialPtr MenuBackground();

/// The root with the services it needs. Call it last: the root wakes last and finds the rest awake.
R* AddRoot(Mode mode, const std::shared_ptr<GameSettings>& settings);

}  // namespace game
