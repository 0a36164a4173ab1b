#pragma once

#include "game/Prelude.h"

namespace game {

/// Leaves the cube shooter for the map.
class CubeShooterCloseButton : public Component {
public:
    void OnClicked();
};

}  // namespace game
