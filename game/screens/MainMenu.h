#pragma once

#include "game/Prelude.h"

namespace game {

/// The menu shell of the map scene, which the root starts once the player's progress is read.
class MainMenu : public Component {
public:
    virtual void Init() {}
};

}  // namespace game
