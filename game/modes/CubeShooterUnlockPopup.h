#pragma once

#include "game/Prelude.h"

namespace game {

/// The map's announcement of the cube shooter, shown until the player first opens it from here.
class CubeShooterUnlockPopup : public Component {
public:
    void Init();
    void Show();
    void OnBuildClicked();
};

}  // namespace game
