#include "app/gl/SceneCover.h"

#include "engine/ui/Image.h"

namespace app {
namespace {

/// More pieces than a screen of panels leaves; past them the rest is taken as uncovered.
constexpr std::size_t kMostPieces = 64;
/// In pixels: how far in from where a sliced picture's middle lines turn opaque, short of their ends, a
/// smaller level of its texture, read where the picture is drawn smaller, may still let the scene through.
constexpr float kFilteringMargin = 2;

/// The pixels whose centres lie inside `area`, which a picture drawn over it paints.
Rect PixelsInside(const Rect& area) {
    const Vec2 low = glm::ceil(area.min - 0.5f), high = glm::ceil(area.max() - 0.5f);
    return {low, glm::max(high - low, Vec2(0))};
}

bool IsEmpty(const Rect& area) {
    return area.size.x <= 0 || area.size.y <= 0;
}

/// `from` less `cut`, in up to four pieces.
void Subtract(const Rect& from, const Rect& cut, std::vector<Rect>& pieces) {
    const Rect overlap = from.Intersection(cut);
    if (IsEmpty(overlap)) return pieces.push_back(from);
    const Vec2 low = overlap.min, high = overlap.max();
    const Rect candidates[] = {
        {from.min, {from.size.x, low.y - from.min.y}},
        {{from.min.x, high.y}, {from.size.x, from.max().y - high.y}},
        {{from.min.x, low.y}, {low.x - from.min.x, overlap.size.y}},
        {{high.x, low.y}, {from.max().x - high.x, overlap.size.y}},
    };
    for (const Rect& piece : candidates) {
        if (!IsEmpty(piece)) pieces.push_back(piece);
    }
}

/// Whether the item's matrix keeps its rectangle a rectangle on screen, and so what it covers easy to tell.
bool KeepsAxes(const Mat4& matrix) {
    return matrix[0][1] == 0 && matrix[1][0] == 0;
}

/// What an opaque picture covers, in the element's own space.
std::vector<Rect> OpaqueAreas(const DrawItem& item, PictureOpacity& opacity) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || image->fillAmount < 1 || image->color.a * item.alpha < 1 || !KeepsAxes(item.matrix))
        return {};
    const Rect& rect = item.rect;
    if (image->sprite.path.empty()) return {rect};
    const PictureOpacity::Parts& parts = opacity.Of(image->sprite.path);
    if (parts.whole) return {rect};
    if (image->sprite.cornerSize <= 0) return {};
    // A sliced picture stretches its middle lines between the corners, as the image lays it out.
    const float corner = std::min({image->sprite.cornerSize, rect.size.x / 2, rect.size.y / 2});
    std::vector<Rect> areas;
    const Vec2 margin = kFilteringMargin / glm::abs(Vec2(item.matrix[0][0], item.matrix[1][1]));
    if (parts.rowsInset < 1) {
        const float in = parts.rowsInset > 0 ? parts.rowsInset * corner + margin.x : 0;
        areas.push_back(
            {{rect.min.x + in, rect.min.y + corner}, {rect.size.x - 2 * in, rect.size.y - 2 * corner}});
    }
    if (parts.columnsInset < 1) {
        const float in = parts.columnsInset > 0 ? parts.columnsInset * corner + margin.y : 0;
        areas.push_back(
            {{rect.min.x + corner, rect.min.y + in}, {rect.size.x - 2 * corner, rect.size.y - 2 * in}});
    }
    return areas;
}

Rect OnScreen(const Rect& area, const Mat4& matrix) {
    const Vec2 a = matrix * Vec4(area.min, 0, 1), b = matrix * Vec4(area.max(), 0, 1);
    return {glm::min(a, b), glm::abs(b - a)};
}

}  // namespace

std::optional<Rect> SceneLeftInView(const std::vector<DrawItem>& items, glm::ivec2 size,
                                    PictureOpacity& opacity) {
    std::vector<Rect> uncovered{{Vec2(0), Vec2(size)}}, next;
    for (const DrawItem& item : items) {
        for (const Rect& area : OpaqueAreas(item, opacity)) {
            Rect covered = PixelsInside(OnScreen(area, item.matrix));
            // The scissor box of a clip is rounded to whole pixels as it is drawn.
            if (item.clip)
                covered = covered.Intersection({glm::round(item.clip->min), glm::round(item.clip->size)});
            if (IsEmpty(covered)) continue;
            next.clear();
            for (const Rect& piece : uncovered) Subtract(piece, covered, next);
            if (next.size() > kMostPieces) continue;
            std::swap(uncovered, next);
            if (uncovered.empty()) return std::nullopt;
        }
    }
    Vec2 low = uncovered.front().min, high = uncovered.front().max();
    for (const Rect& piece : uncovered) {
        low = glm::min(low, piece.min);
        high = glm::max(high, piece.max());
    }
    return Rect{low, high - low};
}

}  // namespace app
