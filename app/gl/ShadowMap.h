#pragma once

#include "app/gl/MeshBatches.h"
#include "app/gl/Program.h"

namespace app {

/// The depth of the shadow casters as the light sees them, fitted around them every frame. The depth of the
/// casters that stand still is kept from one frame to the next: only those that move are drawn each frame.
class ShadowMap {
public:
    ShadowMap();

    bool valid() const { return program_.valid(); }
    /// Fits the light's box around `casters`, whose shapes are `shapes`, and tells which of them `Render` is
    /// to be given. With no casters nothing is in shadow.
    StillCasters::Sorted Fit(const std::vector<MeshInstance>& casters, const std::vector<CasterShape>& shapes,
                             Quat lightRotation, MeshCache& meshes);
    /// Draws the map from what `Fit` sorted: `still` holds the casters that stood still, when it asked for
    /// them to be drawn again, and `moving` the others. Leaves the map's framebuffer and viewport bound.
    void Render(const std::vector<MeshBatch>& still, const std::vector<MeshBatch>& moving);
    /// Hands the map to the program in use.
    void Apply(Program& program) const;
    /// The part of `view` (in pixels) where a plane through `point` facing `normal` can be in shadow;
    /// nothing when that cannot be told.
    std::optional<Rect> ReachOnPlane(Vec3 point, Vec3 normal, const Mat4& viewProjection,
                                     const Rect& view) const;

private:
    Program program_;
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GlObject depth_;
    /// The depth of the casters that stand still.
    GlObject stillFramebuffer_{GlObject::Kind::Framebuffer};
    GlObject stillDepth_;
    StillCasters still_;
    bool keepsStill_ = false;
    bool redrawsStill_ = false;
    Mat4 viewProjection_{1};
    Mat4 worldToShadow_{1};
    /// Where the light shines, and the box around every caster with what its shadows reach past it.
    Vec3 lightDirection_{0, 0, 1};
    Bounds casters_;
    /// Whether the map is waited for once drawn, rather than by the first draw that reads it.
    bool waitsForMap_;
};

}  // namespace app
