/*
 * Places UI rectangles by anchors and keeps the anchored offset in step with the local position,
 * which is computed from the parent's rectangle on demand.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    return GameObject::Create<RectTransform>(std::move(name), parent)->transform()->AsRect();
}

RectTransform* RectTransform::Stretch(Vec2 margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    anchoredPosition = Vec2(0);
    // With a margin of 10 in a parent 200 wide, the width comes to 200 * 1 - 20 = 180.
    sizeDelta = -2.0f * margin;
    return this;
}

RectTransform* RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = offset;
    sizeDelta = size;
    return this;
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // The anchors' share of the position does not change here, so adding the distance from the
    // current position lands on the new one; the base keeps the z.
    anchoredPosition += Vec2(position) - PositionIn(parentRect());
    Transform::SetLocalPosition(position);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect own = rect();
    const auto corner = [&](float x, float y) {
        return TransformPoint({own.min + own.size * Vec2(x, y), 0});
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::parentRect() const {
    const RectTransform* container = parent() ? parent()->AsRect() : nullptr;
    return container ? container->rect() : Rect{};
}

}  // namespace engine
