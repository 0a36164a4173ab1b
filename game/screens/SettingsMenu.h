#pragma once

#include "game/Prelude.h"

namespace game {

/// The settings page of the main menu. No scene fills it yet.
class SettingsMenu : public Component {
public:
    virtual void Init() {}
};

}  // namespace game
