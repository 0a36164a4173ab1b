#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Receives the presses on its element, and on those below it that have no handler of their own.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown() {}
    /// Also when the press turns into a drag.
    virtual void OnPointerUp() {}
    /// Pressed and released on this element, without a drag in between.
    virtual void OnPointerClick() {}
    /// A press anywhere else, after the last one was here.
    virtual void OnPressedElsewhere() {}
};

/// Receives the mouse wheel over its element or below it; for a component to take on beside its other
/// roles.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    /// In notches, up and right positive. Declining passes the turn on to the elements above.
    virtual bool OnScroll(Vec2 notches) = 0;
};

/// Receives the drags that start on its element or below it. Distances are in screen pixels.
class DragHandler : public Component {
public:
    /// Declining passes the drag on to the elements above.
    virtual bool AcceptsDrag(Vec2 distance) const = 0;
    virtual void OnBeginDrag() = 0;
    virtual void OnDrag(Vec2 delta) = 0;
    virtual void OnEndDrag() = 0;
};

}  // namespace engine
