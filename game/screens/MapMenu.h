#pragma once

#include "game/Prelude.h"

namespace game {

/// The older level map inside the HUD. No scene has one yet.
class MapMenu : public Component {
public:
    virtual void Init() {}
};

}  // namespace game
