#pragma once

#include "app/gl/Program.h"
#include "engine/render/Camera.h"

namespace app {

/// Dark lines over a view where its surfaces break off or fold, found in the depth of what the view has
/// drawn so far: along a flat surface the depth changes evenly from pixel to pixel, and where it stops doing
/// so, at an edge, a fold or a silhouette, a line is drawn. The lines keep their width on the screen at every
/// window size.
class OutlinePass {
public:
    OutlinePass();

    bool valid() const { return program_.valid(); }
    /// Over `pixels` of `framebuffer`, whose depth is the view's as `camera` drew it. Leaves `framebuffer`
    /// bound, blending on, and the depth test and face culling on, as the view draws its solid meshes.
    void Draw(GLuint framebuffer, const Rect& pixels, const Camera& camera);

private:
    /// Makes the copy of the depth as large as the screen.
    void FitScreen();

    Program program_;
    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject depthBuffer_{GlObject::Kind::Framebuffer};
    GlObject depth_{GlObject::Kind::Texture};
    glm::ivec2 size_{0};
};

}  // namespace app
