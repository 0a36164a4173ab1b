#pragma once

#include "engine/core/RunState.h"

namespace game {

// What the win screen asks of the paint mode, which is not in the game yet and so never unlocks.

class CalmoraManager {
public:
    static bool IsUnlocked(int /*offset*/) { return false; }
};

struct CalmoraSave {
    static inline int PaintCollected = 0;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(PaintCollected);
};

}  // namespace game
