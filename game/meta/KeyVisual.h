#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// A key of the room's row: gold while it can open a chest, dim once spent.
class KeyVisual : public Component {
public:
    /// Found on the key's own object when unset.
    Ref<engine::Image> image;
    Sprite keyEnable, keyDisable;
    Color disableColor = kWhite;
    /// The glow behind a key that can be used.
    Ref<engine::Image> fadeLight;
    bool isKeyEnable = false;

    void Enable();
    void Disable();
    /// Each changes the key only when it is not that way already, and says whether it did.
    bool CanBeEnable();
    bool CanBeDisable();

private:
    engine::Image* Picture();
};

}  // namespace game
