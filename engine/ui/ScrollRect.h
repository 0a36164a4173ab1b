#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Shows part of `content`, a child of its own element, and scrolls it along one axis.
class ScrollRect : public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    /// Off for content that something else moves, which may still pass drags on to it.
    bool draggable = true;
    bool inertia = true;
    /// The share of its speed that released content keeps after a second.
    float decelerationRate = 0.135f;
    /// From two pages on, a released drag glides to the nearest page.
    int pageCount = 0;
    /// How far one notch of the wheel glides the content, in its own units; 0 leaves the wheel alone.
    float wheelStep = 0;

    Event<> onBeginDrag;
    Event<> onEndDrag;

    RectTransform* viewport() const { return transform()->AsRect(); }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    int nearestPage() const;
    void ScrollToPage(int page);

    bool AcceptsDrag(Vec2 distance) const override;
    void OnBeginDrag() override;
    void OnDrag(Vec2 delta) override;
    void OnEndDrag() override;
    bool OnScroll(Vec2 notches) override;

protected:
    void Awake() override { viewport()->clipsChildren = true; }
    void LateUpdate() override;
    void OnCloned(const CloneMap& clones) override;

private:
    int axis() const { return horizontal ? 0 : 1; }
    float hiddenLength() const;
    float offset() const;
    void SetOffset(float offset);

    bool dragging_ = false;
    float velocity_ = 0;
    std::optional<float> glideTarget_;
};

}  // namespace engine
