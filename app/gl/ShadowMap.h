#pragma once

#include "app/gl/MeshCache.h"
#include "app/gl/Program.h"
#include "engine/render/MeshRenderer.h"

namespace app {

/// A mesh of this frame with its place in the world.
struct MeshInstance {
    const MeshRenderer* renderer;
    Mat4 matrix;
};

/// The depth of the shadow casters as the light sees them, fitted around them every frame.
class ShadowMap {
public:
    ShadowMap();

    bool valid() const { return program_.valid(); }
    /// Leaves its own framebuffer and viewport bound. With no casters nothing is in shadow.
    void Render(const std::vector<MeshInstance>& casters, Quat lightRotation, MeshCache& meshes);
    /// Hands the map to the program in use.
    void Apply(Program& program) const;

private:
    Program program_;
    GlObject depth_;
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    Mat4 worldToShadow_{1};
};

}  // namespace app
