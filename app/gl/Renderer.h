#pragma once

#include "app/gl/SceneRenderer.h"
#include "app/gl/UiModelPainter.h"
#include "engine/assets/Bitmap.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"

namespace app {

/// Draws the engine's frame at the screen's size: the 3D scene with multisampling, then the canvases.
class Renderer {
public:
    /// Needs a current OpenGL context, which must outlive it.
    static Result<std::unique_ptr<Renderer>> Create();

    void SetLanguage(const std::string& languageCode) { text_.SetLanguage(languageCode); }
    void Draw(Vec2 sceneShake = Vec2(0));

    // Both take the frame that was drawn last.
    void CopyToWindow() const;
    Bitmap Capture() const;

private:
    Renderer() = default;
    void FitScreen();
    void DrawCanvases();
    void DrawGraphic(const DrawItem& item);
    void CopyFrame(GLuint from, GLuint to) const;

    TextureCache textures_;
    SpriteBatch batch_;
    TextPainter text_{batch_};
    SceneRenderer scene_{textures_, batch_, text_};
    UiModelPainter models_{textures_};
    std::vector<ImageVertex> triangles_;

    glm::ivec2 size_{0};
    GlObject sceneBuffer_{GlObject::Kind::Framebuffer};
    GlObject sceneColor_{GlObject::Kind::Renderbuffer};
    GlObject sceneDepth_{GlObject::Kind::Renderbuffer};
    GlObject frameBuffer_{GlObject::Kind::Framebuffer};
    GlObject frameColor_{GlObject::Kind::Renderbuffer};
};

}  // namespace app
