/*
 * Switches a key picture between its usable and spent looks, moving the flag and the optional glow
 * along with it, and reports through the conditional variants whether a switch took place.
 */
#include "game/meta/KeyVisual.h"

namespace game {

engine::Image* KeyVisual::Picture() {
    // Looked up on first need and then kept; the result is null when the object carries no image.
    if (!image) image = gameObject()->GetComponent<engine::Image>();
    return image;
}

void KeyVisual::Enable() {
    if (engine::Image* picture = Picture()) {
        picture->sprite = keyEnable;
        picture->color = kWhite;
    }
    isKeyEnable = true;
    if (fadeLight) fadeLight->SetEnabled(true);
}

void KeyVisual::Disable() {
    if (engine::Image* picture = Picture()) {
        picture->sprite = keyDisable;
        picture->color = disableColor;
    }
    isKeyEnable = false;
    if (fadeLight) fadeLight->SetEnabled(false);
}

bool KeyVisual::CanBeEnable() {
    if (isKeyEnable) return false;
    Enable();
    return true;
}

bool KeyVisual::CanBeDisable() {
    if (!isKeyEnable) return false;
    Disable();
    return true;
}

}  // namespace game
