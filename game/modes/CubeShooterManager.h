#pragma once

#include <vector>

#include "engine/core/RunState.h"
#include "engine/render/Material.h"

namespace game {

/// What a level and the main menu ask of the cube shooter, which is not in the game yet and so never
/// unlocks.
class CubeShooterManager {
public:
    static void SaveLastLevelColors(const std::vector<engine::MaterialPtr>&) {}
    static bool IsUnlocked(int /*offset*/) { return false; }
};

struct CubeShooterSave {
    static inline bool TutorialShown = false;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(TutorialShown);
};

}  // namespace game
