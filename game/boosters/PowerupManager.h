#pragma once

#include "game/Prelude.h"

namespace game {

/// The booster slots of a level, as the root and the board call on them. There are no boosters yet.
class PowerupManager : public Component {
public:
    /// The stock of each slot.
    std::vector<int> listPowerupsAmount;

    virtual void Init() {}
    /// Grants a booster after `delay` seconds and returns the slot that gets it.
    virtual int AddNewPower(float /*delay*/) { return 0; }
    virtual void CheckPowerupCompatibility() {}
};

}  // namespace game
