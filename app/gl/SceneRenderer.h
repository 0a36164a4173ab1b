#pragma once

#include "app/gl/MeshBatches.h"
#include "app/gl/MeshPrograms.h"
#include "app/gl/OutlinePass.h"
#include "app/gl/ShadowMap.h"
#include "app/gl/TextPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace app {

/// Draws the 3D scene: shadows, solid meshes, then everything translucent from back to front. Meshes that
/// look alike are drawn together, many copies in one call.
class SceneRenderer {
public:
    SceneRenderer(TextureCache& textures, SpriteBatch& batch, TextPainter& text);

    bool valid() const;
    /// `shake` shifts the picture by that fraction of the view. Only the pixels of `shown` are drawn, and
    /// nothing at all when no view reaches into them: the canvases cover the rest.
    void Draw(GLuint framebuffer, Vec2 shake, const Rect& shown);
    /// Builds one more of the shaders that the first frames did not need, and has the driver ready it by
    /// drawing a pixel of the next frame with it. False once there is nothing left to prepare.
    bool PrepareNext(GLuint framebuffer);
    /// Whether a view's solid meshes go to the driver in two halves. A software renderer then shades the
    /// first half in its threads while the second is still being set up on this one; with multisampling
    /// the halves cost more than they save.
    void SetFlushesHalfway(bool flushes) { flushesHalfway_ = flushes; }

private:
    /// The frame's meshes, sorted and batched.
    struct Frame {
        std::vector<MeshInstance> instances;
        std::vector<MeshBatch> solids;
        /// Per instance, empty for the solid ones.
        std::vector<std::vector<MeshBatch>> translucent;
        bool hasCasters = false;
    };
    void DrawView(GLuint framebuffer, const Camera& camera, const Mat4& viewProjection, const Frame& frame);
    /// Draws only in what is shown of `area`.
    void ScissorTo(const Rect& area) const;
    /// `inHalves` hands them to the driver in two halves.
    void DrawSolids(std::span<const MeshBatch> solids, bool hasCasters, bool inHalves);
    void DrawTranslucent(const Camera& camera, const Frame& frame);
    /// A plane with a gradient across the view, drawn behind the rest.
    bool IsBackdrop(const MeshBatch& batch);
    void DrawBackdrop(const MeshBatch& batch, bool hasCasters);
    void DrawBatch(const MeshBatch& batch);
    void DrawParticles(const ParticleSystem& system, Quat facing);

    TextureCache& textures_;
    SpriteBatch& batch_;
    TextPainter& text_;
    MeshCache meshes_;
    MeshBatcher batcher_{meshes_, textures_};
    ShadowMap shadows_;
    MeshPrograms programs_;
    MeshView view_;
    /// Of the window, what the frame shows of the scene.
    Rect shown_;
    OutlinePass outlines_;
    int prepared_ = 0;
    bool flushesHalfway_ = false;
};

}  // namespace app
