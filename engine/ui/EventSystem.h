#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Hands the pointer to the front-most UI element under it.
class EventSystem {
public:
    /// The front-most raycast target at a screen point, or null.
    static Graphic* Raycast(Vec2 screenPoint);
    static bool IsPointerOverUi();
    /// Whether the latest press began on the UI, wherever the pointer has gone since.
    static bool IsPressOnUi();

private:
    friend class Runtime;
    static void Dispatch();
    static void Reset();
};

}  // namespace engine
