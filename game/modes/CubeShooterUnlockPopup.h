#pragma once

#include "game/Prelude.h"

namespace game {

/// Announces the cube shooter on the map. No scene has its contents yet.
class CubeShooterUnlockPopup : public Component {
public:
    virtual void Init() { gameObject()->SetActive(false); }
    virtual void Show() { gameObject()->SetActive(true); }
};

}  // namespace game
