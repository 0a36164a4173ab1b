#pragma once

#include "game/Prelude.h"

namespace game {

/// On a backdrop of the menu that hides the paint scene: while the mode is on, the picture goes and the
/// scene shows through, once the video timer (if it is on) has unlocked the mode.
class DisableImageInCalmora : public Component {
protected:
    void Awake() override;
};

}  // namespace game
