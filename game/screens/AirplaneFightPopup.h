#pragma once

#include "game/Prelude.h"

namespace game {

/// Tells the player that there is no network. No scene has one yet.
class AirplaneFightPopup : public Component {
public:
    virtual void ShowPopup() {}
};

}  // namespace game
