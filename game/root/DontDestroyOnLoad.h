#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps its object alive across scene loads.
class DontDestroyOnLoad : public Component {
protected:
    void Awake() override { gameObject()->DontDestroyOnLoad(); }
};

}  // namespace game
