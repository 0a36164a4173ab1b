/*
 * Sizes canvases to the screen and converts points into canvas units. Every conversion ends in
 * ViewportToCanvas, and it divides by the same scaleFactor that FitScreen applies.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayout.h"

namespace engine {

Canvas* Canvas::Create(std::string name, int sortOrder) {
    auto* canvas = RectTransform::Create(std::move(name), nullptr)->gameObject()->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    return canvas;
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases = All();
    // The stable sort keeps canvases of equal order in the sequence All() gives.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void Canvas::ForceUpdateCanvases() {
    // Canvases come first because a flexible grid reads its element's width.
    for (Canvas* canvas : All()) canvas->FitScreen();
    for (GridLayout* layout : GridLayout::All()) layout->Arrange();
}

float Canvas::scaleFactor() const {
    // A 1080 by 2400 screen with the default reference gives ratios 1 and 1.25; Expand takes 1, as
    // 1.25 would push the width off screen.
    const Vec2 ratio = Screen::size() / referenceResolution;
    if (match == Match::Expand) return std::min(ratio.x, ratio.y);
    return match == Match::Width ? ratio.x : ratio.y;
}

Vec2 Canvas::ViewportToCanvas(Vec2 viewportPoint) const {
    return (viewportPoint - 0.5f) * Screen::size() / scaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return ViewportToCanvas(screenPoint / Screen::size());
}

Vec2 Canvas::WorldToCanvas(Vec3 worldPoint, const Camera& camera) const {
    return ScreenToCanvas(camera.WorldToScreenPoint(worldPoint));
}

void Canvas::OnEnable() {
    Tracked::OnEnable();
    FitScreen();
}

void Canvas::FitScreen() {
    const float scale = scaleFactor();
    // Dividing the size by the scale cancels localScale, so the canvas covers the screen exactly.
    rectTransform()->Place(Vec2(0.5f), Screen::size() / 2.0f, Screen::size() / scale)->localScale =
        Vec3(scale);
}

}  // namespace engine
