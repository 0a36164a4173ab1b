/*
 * Starts tweens on UI components and material properties and returns their handles. Each function
 * hands over a pointer to its target, which is what lets a captured raw pointer or field reference
 * be used in later frames.
 */
#include "engine/tween/VisualTweens.h"

#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Tween TweenAlpha(CanvasGroup* group, float end, float duration) {
    return Tweens::Field(group, group->alpha, end, duration);
}

Tween TweenFill(Image* image, float end, float duration) {
    return Tweens::Field(image, image->fillAmount, end, duration);
}

Tween TweenAnchoredPosition(RectTransform* rect, Vec2 end, float duration) {
    return Tweens::Field(rect, rect->anchoredPosition, end, duration);
}

// Both corners travel in one Vec4, minimum in xy and maximum in zw, so they share one start, one
// progress and one handle.
Tween TweenAnchors(RectTransform* rect, Vec2 anchorMin, Vec2 anchorMax, float duration) {
    const auto set = [rect](Vec4 anchors) {
        rect->anchorMin = {anchors.x, anchors.y};
        rect->anchorMax = {anchors.z, anchors.w};
    };
    return Tweens::To(
        rect, [rect] { return Vec4(rect->anchorMin, rect->anchorMax); }, set, Vec4(anchorMin, anchorMax),
        duration);
}

// The lambdas capture the property name by value because they run after this call has returned.
Tween TweenFloat(Material* material, std::string property, float end, float duration) {
    return Tweens::To(
        material, [=] { return material->GetFloat(property); },
        [=](float value) { material->SetFloat(property, value); }, end, duration);
}

}  // namespace engine
