#pragma once

#include <array>

#include "app/gl/MeshCache.h"
#include "app/gl/Program.h"
#include "app/gl/SpriteBatch.h"
#include "app/gl/TextureCache.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ModelView.h"

namespace app {

/// Draws the models of the UI's model views. Each is drawn lit, with depth and multisampling, into a
/// picture of its own, which then takes the view's place among the other graphics: it is clipped,
/// faded and covered like them.
class UiModelPainter {
public:
    explicit UiModelPainter(TextureCache& textures);

    bool valid() const;
    /// Leaves `frame` bound with the UI's state: its viewport, blending on and the item's clip. Needs the
    /// batch flushed first.
    void Paint(const engine::ModelView& view, const engine::DrawItem& item, GLuint frame, glm::ivec2 size,
               SpriteBatch& batch);

private:
    void FitScreen(glm::ivec2 size);
    void DrawParts(const engine::ModelView& view, const Mat4& toScreen, glm::ivec2 size);
    void DrawPart(const engine::MeshRenderer& renderer, const Mat4& matrix);

    TextureCache& textures_;
    MeshCache meshes_;
    /// By `Material::Shading`.
    std::array<Program, 3> programs_;
    glm::ivec2 size_{0};
    GlObject samples_{GlObject::Kind::Framebuffer};
    GlObject sampleColor_{GlObject::Kind::Renderbuffer};
    GlObject sampleDepth_{GlObject::Kind::Renderbuffer};
    GlObject picture_{GlObject::Kind::Framebuffer};
    std::optional<GlObject> pictureColor_;
};

}  // namespace app
