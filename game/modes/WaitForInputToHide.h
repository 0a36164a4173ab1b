#pragma once

#include "game/Prelude.h"

namespace game {

/// Shows its hint while no finger is down and there are cubes to shoot.
class WaitForInputToHide : public Component {
public:
    Ref<GameObject> Root;

protected:
    void Update() override;
};

}  // namespace game
