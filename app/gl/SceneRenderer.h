#pragma once

#include <array>

#include "app/gl/ShadowMap.h"
#include "app/gl/TextPainter.h"
#include "app/gl/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace app {

/// Draws the 3D scene: shadows, solid meshes, then everything translucent from back to front.
class SceneRenderer {
public:
    SceneRenderer(TextureCache& textures, SpriteBatch& batch, TextPainter& text);

    bool valid() const;
    /// `shake` shifts the picture by that fraction of the view.
    void Draw(GLuint framebuffer, Vec2 shake);

private:
    void DrawView(const Camera& camera, const Mat4& viewProjection,
                  const std::vector<MeshInstance>& instances);
    void DrawTranslucent(const Camera& camera, const std::vector<MeshInstance>& instances);
    void DrawMesh(const MeshInstance& instance);
    void DrawParticles(const ParticleSystem& system, Quat facing);

    TextureCache& textures_;
    SpriteBatch& batch_;
    TextPainter& text_;
    MeshCache meshes_;
    ShadowMap shadows_;
    /// By `Material::Shading`.
    std::array<Program, 3> programs_;
};

}  // namespace app
