#pragma once

#include <array>

#include "app/gl/MeshBatches.h"
#include "app/gl/MeshPrograms.h"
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
    /// Samples per pixel of the pictures; 0 for none.
    void SetSamples(int samples) { samples_ = samples; }
    /// Leaves `frame` bound with the UI's state: its viewport, blending on and the item's clip. Needs the
    /// batch flushed first.
    void Paint(const engine::ModelView& view, const engine::DrawItem& item, GLuint frame, glm::ivec2 size,
               SpriteBatch& batch);

private:
    void FitScreen(glm::ivec2 size);
    void DrawParts(const engine::ModelView& view, const Mat4& toScreen, glm::ivec2 size);
    void DrawBatch(const MeshBatch& batch);

    TextureCache& textures_;
    MeshCache meshes_;
    MeshBatcher batcher_{meshes_, textures_};
    /// No shadow falls in a menu.
    MeshPrograms programs_{false};
    int samples_ = 4;
    glm::ivec2 size_{0};
    GlObject sampled_{GlObject::Kind::Framebuffer};
    GlObject sampleColor_{GlObject::Kind::Renderbuffer};
    GlObject sampleDepth_{GlObject::Kind::Renderbuffer};
    GlObject picture_{GlObject::Kind::Framebuffer};
    std::optional<GlObject> pictureColor_;
};

}  // namespace app
