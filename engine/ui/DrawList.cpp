/*
 * Walks the canvases back to front and flattens their trees into a list in drawing order. Each
 * element receives its parent's finished DrawItem and derives its own matrix, alpha and clip from
 * it.
 */
#include "engine/ui/DrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Taking the minimum and the absolute difference keeps the size positive when a negative scale
// swaps the corners.
Rect ScreenBounds(const DrawItem& item) {
    const Vec2 a = item.matrix * Vec4(item.rect.min, 0, 1);
    const Vec2 b = item.matrix * Vec4(item.rect.max(), 0, 1);
    return {glm::min(a, b), glm::abs(b - a)};
}

void Collect(const RectTransform& element, const DrawItem& parent, std::vector<DrawItem>& items) {
    if (!element.gameObject()->activeSelf()) return;

    // Pressed feedback is applied here so that it neither fights scale tweens nor shrinks the hit area.
    const auto* control = element.gameObject()->GetComponent<Selectable>();
    const Vec3 scale = element.localScale * (control && control->isPressed() ? control->pressedScale : 1);
    const Mat4 local = ComposeMatrix({element.PositionIn(parent.rect), 0}, element.localRotation, scale);
    DrawItem item{element.graphic(), element.RectIn(parent.rect), parent.matrix * local,
                  parent.alpha * (element.group() ? element.group()->alpha : 1), parent.clip};
    // Zero group alpha or scale drops the whole subtree, whereas a transparent graphic drops only
    // itself and its children still draw.
    if (item.alpha <= 0 || scale.x == 0 || scale.y == 0) return;
    if (item.graphic && item.graphic->color.a > 0) items.push_back(item);

    // The clip is set after the item was pushed, so an element's own graphic is not cut by it,
    // only its children. Nested clips can only shrink.
    if (element.clipsChildren)
        item.clip = item.clip ? item.clip->Intersection(ScreenBounds(item)) : ScreenBounds(item);
    for (Transform* child : element.children()) {
        if (const RectTransform* rect = child->AsRect()) Collect(*rect, item, items);
    }
}

}  // namespace

std::vector<DrawItem> CollectDrawList() {
    std::vector<DrawItem> items;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        // The root starts from an empty parent rect, an identity matrix, full alpha and no clip.
        Collect(*canvas->rectTransform(), {nullptr, {}, Mat4(1), 1, std::nullopt}, items);
    }
    return items;
}

}  // namespace engine
