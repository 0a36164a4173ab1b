/*
 * Sorts a frame's shadow casters by whether an equal shape was there in the frame before, by
 * binary search in a sorted copy of that frame. A caster that stops therefore counts as moving
 * once more, then joins the still ones and makes them be redrawn.
 */
#include "app/gl/StillCasters.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

namespace app {

bool CasterShape::operator<(const CasterShape& other) const {
    if (std::tie(mesh, parts) != std::tie(other.mesh, other.parts))
        return std::tie(mesh, parts) < std::tie(other.mesh, other.parts);
    const float* mine = glm::value_ptr(matrix);
    const float* theirs = glm::value_ptr(other.matrix);
    return std::lexicographical_compare(mine, mine + 16, theirs, theirs + 16);
}

StillCasters::Sorted StillCasters::Sort(const std::vector<CasterShape>& casters, const Mat4& lightView,
                                        std::size_t meshVersion) {
    Sorted sorted;
    std::vector<CasterShape> still;
    for (std::size_t index = 0; index < casters.size(); ++index) {
        const bool stood = std::binary_search(last_.begin(), last_.end(), casters[index]);
        (stood ? sorted.still : sorted.moving).push_back(index);
        if (stood) still.push_back(casters[index]);
    }
    // Sorted so that the same casters listed in another order compare equal to `kept_`.
    std::sort(still.begin(), still.end());
    // With none still, what was kept and its record stay as they are.
    sorted.redraw =
        !still.empty() && (still != kept_ || lightView != keptView_ || meshVersion != keptVersion_);
    if (sorted.redraw) {
        kept_ = std::move(still);
        keptView_ = lightView;
        keptVersion_ = meshVersion;
    }
    last_ = casters;
    std::sort(last_.begin(), last_.end());
    return sorted;
}

}  // namespace app
