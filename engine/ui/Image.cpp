/*
 * Builds the triangles for the filled part of an image. Straight fills cut quads against a visible
 * rect, with nine quads when the sprite has corners; a partial radial fill makes a fan around the
 * centre instead.
 */
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The uv comes from the position within the uncut area, so a fill crops the picture instead of
// squeezing it: 40 visible units of 100 end at 0.4 of the uv range. Empty areas return before the
// division by their size.
void AddQuad(const Rect& area, const Rect& uv, const Rect& visible, std::vector<ImageVertex>& triangles) {
    const Rect shown = area.Intersection(visible);
    if (shown.size.x <= 0 || shown.size.y <= 0) return;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 position = shown.min + shown.size * corner;
        triangles.push_back({position, uv.min + uv.size * (position - area.min) / area.size});
    }
}

}  // namespace

void Image::Triangulate(const Rect& rect, std::vector<ImageVertex>& triangles) const {
    if (fillAmount <= 0) return;
    if (fillAmount < 1 && fillMethod == FillMethod::Radial360) return TriangulateRadial(rect, triangles);

    Rect visible = rect;
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    visible.size[axis] *= std::min(fillAmount, 1.0f);
    // Moves the visible part to the far side. The sizes differ only along the fill axis, so the
    // other coordinate stays put.
    if (fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top)
        visible.min += rect.size - visible.size;
    if (sprite.cornerSize <= 0) return AddQuad(rect, {Vec2(0), Vec2(1)}, visible, triangles);

    // Limited to half of each side so that the cuts never cross: a corner of 40 in a rect 50 high
    // becomes 25.
    const float corner = std::min({sprite.cornerSize, rect.size.x / 2, rect.size.y / 2});
    const Vec2 cuts[] = {rect.min, rect.min + corner, rect.max() - corner, rect.max()};
    // The two middle cuts coincide, so each corner shows a quarter of the picture and the middle
    // stretches its centre lines.
    constexpr float kUvCuts[] = {0, 0.5f, 0.5f, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Vec2 low(cuts[x].x, cuts[y].y);
            const Vec2 uvLow(kUvCuts[x], kUvCuts[y]);
            AddQuad({low, Vec2(cuts[x + 1].x, cuts[y + 1].y) - low},
                    {uvLow, Vec2(kUvCuts[x + 1], kUvCuts[y + 1]) - uvLow}, visible, triangles);
        }
    }
}

void Image::TriangulateRadial(const Rect& rect, std::vector<ImageVertex>& triangles) const {
    const auto vertex = [&](Vec2 uv) { return ImageVertex{rect.min + rect.size * uv, uv}; };
    // In turns anticlockwise from the right, relying on the enum's order: Left 0.5, Bottom 0.75,
    // Right 1, Top 1.25. Subtracting `turns` below makes the fill clockwise.
    const float start = 0.5f + 0.25f * static_cast<int>(fillOrigin);
    const auto onEdge = [&](float turns) {
        const float angle = (start - turns) * glm::two_pi<float>();
        const Vec2 ray(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the ray out to the square's edge: at 45 degrees
        // it becomes (1, 1), which is uv (1, 1).
        return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // An eighth of a turn never goes round a corner of the rectangle.
    constexpr float kStep = 0.125f;
    // The last wedge is cut short: 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
    for (float from = 0; from < fillAmount; from += kStep) {
        triangles.insert(triangles.end(),
                         {vertex(Vec2(0.5f)), onEdge(from), onEdge(std::min(from + kStep, fillAmount))});
    }
}

}  // namespace engine
