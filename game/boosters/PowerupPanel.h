#pragma once

#include "game/Prelude.h"

namespace game {

/// The booster buttons of the HUD. No scene has them yet.
class PowerupPanel : public Component {
public:
    /// By slot.
    std::vector<Ref<Component>> listButtons;

    virtual void Init() {}
};

}  // namespace game
