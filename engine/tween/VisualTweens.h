/*
 * Declares tween starters for colours, UI elements and materials, each returning a handle from
 * Tweens.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Image;
class Material;
class RectTransform;

/// For anything with a `color`: images, texts, sprites, lights.
Tween TweenColor(auto* colored, Color end, float duration) {
    return Tweens::Field(colored, colored->color, end, duration);
}
// Writes only the alpha, so the other channels stay free to change meanwhile. A CanvasGroup
// pointer picks the overload below, since a plain function beats an equally good template.
Tween TweenAlpha(auto* colored, float end, float duration) {
    return Tweens::Field(colored, colored->color.a, end, duration);
}

Tween TweenAlpha(CanvasGroup* group, float end, float duration);
Tween TweenFill(Image* image, float end, float duration);
Tween TweenAnchoredPosition(RectTransform* rect, Vec2 end, float duration);
Tween TweenAnchors(RectTransform* rect, Vec2 anchorMin, Vec2 anchorMax, float duration);
Tween TweenFloat(Material* material, std::string property, float end, float duration);

}  // namespace engine
