/*
 * Turns the frame's pointer input into presses, clicks, drags and scrolls on UI elements. Dispatch
 * runs one press step per frame, and the steps share the state in `press`, which outlives the
 * release so that the next press can notify the previous handler. Raycast finds the graphic under
 * a point; handlers are then sought from that graphic upwards.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

constexpr float kDragThresholdPixels = 10;

// State of the latest press. `canClick` holds until a drag begins, and from then on the handler
// gets neither a second pointer up nor a click.
struct Press {
    bool onUi = false;
    Ref<Graphic> target;
    Ref<PointerHandler> handler;
    Ref<DragHandler> dragged;
    Vec2 lastPosition{0};
    bool canClick = false;
} press;

// Undoes the drawing transform step by step: position, rotation, then scale. A point at x 300 in
// an element placed at 200 with scale 2 becomes 50. The zero scale check also protects that
// division.
Graphic* HitTest(const RectTransform& element, const Rect& parentRect, Vec2 pointInParent) {
    if (!element.gameObject()->activeSelf() || element.localScale.x == 0 || element.localScale.y == 0)
        return nullptr;
    if (element.group() && !element.group()->blocksRaycasts) return nullptr;

    Vec2 point = pointInParent - element.PositionIn(parentRect);
    if (element.localRotation != kNoRotation) point = glm::inverse(element.localRotation) * Vec3(point, 0);
    point /= Vec2(element.localScale);

    const Rect rect = element.RectIn(parentRect);
    const bool inside = rect.Contains(point);
    // Without clipping, children that stick out of their parent can still be hit.
    if (element.clipsChildren && !inside) return nullptr;
    // Later children draw on top, so they are asked first, and the element itself only after all
    // of them.
    for (auto child = element.children().rbegin(); child != element.children().rend(); ++child) {
        const RectTransform* childRect = (*child)->AsRect();
        if (Graphic* hit = childRect ? HitTest(*childRect, rect, point) : nullptr) return hit;
    }
    return inside && element.graphic() && element.graphic()->raycastTarget ? element.graphic() : nullptr;
}

// Returns the nearest accepting handler, starting with the graphic's own element. Disabled
// handlers are passed over, so one further up can take their place.
template <class Handler>
Handler* FindUpwards(const Graphic* from, auto accepts) {
    for (Transform* node = from ? from->transform() : nullptr; node; node = node->parent()) {
        for (const auto& component : node->gameObject()->components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && handler->isActiveAndEnabled() && accepts(*handler)) return handler;
        }
    }
    return nullptr;
}

PointerHandler* HandlerFor(const Graphic* graphic) {
    return FindUpwards<PointerHandler>(graphic, [](const PointerHandler&) { return true; });
}

void BeginPress(Vec2 position) {
    // Kept before `press` is overwritten, since the comparison below needs both handlers.
    const Ref<PointerHandler> previous = press.handler;
    Graphic* target = EventSystem::Raycast(position);
    press = {target != nullptr, target, HandlerFor(target), nullptr, position, true};
    if (previous && previous != press.handler) previous->OnPressedElsewhere();
    if (press.handler) press.handler->OnPointerDown();
}

void ContinuePress(Vec2 position) {
    const Vec2 delta = position - press.lastPosition;
    if (press.canClick) {
        // `lastPosition` stays at the press point until a drag begins, so slow movement adds up:
        // at 4 pixels a frame the third frame reaches 12 and passes. The first OnDrag then
        // receives the whole distance.
        if (glm::length(delta) < kDragThresholdPixels) return;
        press.dragged = FindUpwards<DragHandler>(press.target, [&](const DragHandler& handler) {
            return CanvasGroup::AllowsInteraction(handler.transform()) && handler.AcceptsDrag(delta);
        });
        // With no taker the press can still click, and the search repeats next frame with the new
        // delta.
        if (!press.dragged) return;
        press.canClick = false;
        if (press.handler) press.handler->OnPointerUp();
        press.dragged->OnBeginDrag();
    }
    if (press.dragged) press.dragged->OnDrag(delta);
    press.lastPosition = position;
}

void Scroll(Vec2 position, Vec2 notches) {
    const Graphic* target = EventSystem::Raycast(position);
    // This check covers every ancestor, so the handlers found below need no check of their own.
    if (!target || !CanvasGroup::AllowsInteraction(target->transform())) return;
    for (Transform* node = target->transform(); node; node = node->parent()) {
        for (const auto& component : node->gameObject()->components()) {
            auto* handler = dynamic_cast<ScrollHandler*>(component.get());
            // A handler that returns false lets the scroll go on to the next one.
            if (handler && component->isActiveAndEnabled() && handler->OnScroll(notches)) return;
        }
    }
}

void EndPress(Vec2 position) {
    if (press.dragged) press.dragged->OnEndDrag();
    if (!press.canClick || !press.handler) return;
    // Compares handlers, not graphics, so a release over another graphic of the same control still
    // clicks.
    const bool releasedOnIt = HandlerFor(EventSystem::Raycast(position)) == press.handler;
    press.handler->OnPointerUp();
    if (releasedOnIt) press.handler->OnPointerClick();
}

}  // namespace

Graphic* EventSystem::Raycast(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    // Walked in reverse, because the last canvas is drawn in front.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Graphic* hit = HitTest(*(*canvas)->rectTransform(), {}, screenPoint)) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() {
    return Raycast(Input::pointerPosition()) != nullptr;
}

bool EventSystem::IsPressOnUi() {
    return press.onUi;
}

void EventSystem::Dispatch() {
    const Vec2 position = Input::pointerPosition();
    if (Input::scrollDelta() != Vec2(0)) Scroll(position, Input::scrollDelta());
    if (Input::pointerWentDown()) {
        BeginPress(position);
    } else if (Input::pointerIsDown()) {
        ContinuePress(position);
    } else if (Input::pointerWentUp()) {
        EndPress(position);
    }
}

void EventSystem::Reset() {
    press = {};
}

}  // namespace engine
