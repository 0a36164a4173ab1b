#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

/// A control that the player can press.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    /// How far the element shrinks while it is held.
    float pressedScale = 0.94f;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown() override { pressed_ = IsInteractable(); }
    void OnPointerUp() override { pressed_ = false; }
    void OnPointerClick() final;

protected:
    virtual void Activate() = 0;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
