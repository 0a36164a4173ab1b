#pragma once

#include "game/Prelude.h"

namespace game {

// While the paint mode is on, the menu's camera and light take the settings that the decoration scene is
// authored with, so that they frame it exactly.

/// On the scene's camera: its field of view, place and turn become the reference camera's.
class CalmoraCameraSetup : public Component {
protected:
    void Awake() override;
};

/// On the scene's light: its shadows, place and turn become the reference light's. The decoration scene
/// must be built when it wakes.
class CalmoraLightSetup : public Component {
protected:
    void Awake() override;
};

}  // namespace game
