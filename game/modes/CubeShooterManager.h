#pragma once

#include <vector>

#include "engine/render/Material.h"

namespace game {

/// What a level tells the cube shooter, which is not in the game yet.
class CubeShooterManager {
public:
    static void SaveLastLevelColors(const std::vector<engine::MaterialPtr>&) {}
};

}  // namespace game
