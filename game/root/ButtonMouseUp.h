#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/Prelude.h"

namespace game {

/// A button that, whatever its name says, acts as soon as the pointer goes down.
class ButtonMouseUp : public PointerHandler {
public:
    Event<> callback;

    void OnPointerDown() override { callback.Invoke(); }
};

}  // namespace game
