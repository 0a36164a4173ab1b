#pragma once

#include <cstdint>
#include <vector>

#include "app/Prelude.h"

namespace app {

/// What a shadow caster puts into the shadow map: which parts of which mesh, and where.
struct CasterShape {
    const void* mesh = nullptr;
    /// Which of the mesh's parts are drawn, as a hash: a mesh may have any number of parts.
    std::uint64_t parts = 0;
    Mat4 matrix{1};

    bool operator==(const CasterShape&) const = default;
    bool operator<(const CasterShape& other) const;
};

/// Tells the shadow casters that stood still since the last frame from those that moved, so that the depth
/// of the still ones can be kept from one frame to the next and only the others drawn again.
class StillCasters {
public:
    struct Sorted {
        /// Indices into the frame's casters.
        std::vector<std::size_t> still, moving;
        /// Whether the depth kept of the still ones must be drawn again: they, or the light's view, or what a
        /// mesh stands for, are not what it was drawn with.
        bool redraw = false;
    };

    /// `meshVersion` changes whenever a mesh may have been built anew, which may leave an old one's address
    /// to a new one.
    Sorted Sort(const std::vector<CasterShape>& casters, const Mat4& lightView, std::size_t meshVersion);

private:
    /// Sorted, as are the next.
    std::vector<CasterShape> last_;
    /// What the kept depth holds.
    std::vector<CasterShape> kept_;
    Mat4 keptView_{0};
    std::size_t keptVersion_ = 0;
};

}  // namespace app
