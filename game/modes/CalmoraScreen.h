#pragma once

#include "game/Prelude.h"

namespace game {

/// The paint mode's screen in the main menu. No scene has one yet.
class CalmoraScreen : public Component {
public:
    virtual void Init() {}
};

}  // namespace game
