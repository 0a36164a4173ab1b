#pragma once

#include "app/gl/MeshBatches.h"
#include "app/gl/Program.h"

namespace app {

/// The depth of the shadow casters as the light sees them, fitted around them every frame.
class ShadowMap {
public:
    ShadowMap();

    bool valid() const { return program_.valid(); }
    /// Draws `batches`, which hold `casters`. Leaves its own framebuffer and viewport bound. With no casters
    /// nothing is in shadow.
    void Render(const std::vector<MeshInstance>& casters, const std::vector<MeshBatch>& batches,
                Quat lightRotation, MeshCache& meshes);
    /// Hands the map to the program in use.
    void Apply(Program& program) const;
    /// The part of `view` (in pixels) where a plane through `point` facing `normal` can be in shadow;
    /// nothing when that cannot be told.
    std::optional<Rect> ReachOnPlane(Vec3 point, Vec3 normal, const Mat4& viewProjection,
                                     const Rect& view) const;

private:
    Program program_;
    GlObject depth_;
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    Mat4 worldToShadow_{1};
    /// Where the light shines, and the box around every caster with what its shadows reach past it.
    Vec3 lightDirection_{0, 0, 1};
    Bounds casters_;
};

}  // namespace app
