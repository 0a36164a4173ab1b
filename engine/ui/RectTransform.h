#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class CanvasGroup;
class Graphic;

/// The transform of a UI element: a rectangle placed by anchors inside its parent's.
/// World positions of UI elements are screen pixels.
class RectTransform : public Transform {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchors' reference point to the pivot.
    Vec2 anchoredPosition{0};
    /// The size beyond the span of the anchors.
    Vec2 sizeDelta{100};
    /// Descendants are drawn and hit only inside this rectangle.
    bool clipsChildren = false;

    static RectTransform* Create(std::string name, Transform* parent);

    /// Fills the parent, less `margin` on every side.
    RectTransform* Stretch(Vec2 margin = Vec2(0));
    /// Pins the element's pivot at `offset` from the point `anchor` of its parent.
    RectTransform* Place(Vec2 anchor, Vec2 offset, Vec2 size);

    /// In the element's own space, whose origin is the pivot.
    Rect rect() const { return RectIn(parentRect()); }
    Vec3 localPosition() const override { return {PositionIn(parentRect()), Transform::localPosition().z}; }
    void SetLocalPosition(Vec3 position) override;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;

    // For walks down the tree, which know the parent's rectangle already.
    Rect RectIn(const Rect& parent) const {
        const Vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
        return {-pivot * size, size};
    }
    Vec2 PositionIn(const Rect& parent) const {
        return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
    }
    /// The enabled components of this element that those walks look for, or null.
    Graphic* graphic() const { return attached_.graphic; }
    CanvasGroup* group() const { return attached_.group; }

    RectTransform* AsRect() override { return this; }

private:
    friend class CanvasGroup;
    friend class Graphic;

    /// Not copied to a clone, whose own components register when they are enabled.
    struct Attached {
        Attached() = default;
        Attached(const Attached&) {}
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
    };

    Rect parentRect() const;

    Attached attached_;
};

}  // namespace engine
