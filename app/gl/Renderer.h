#pragma once

#include "app/gl/PictureOpacity.h"
#include "app/gl/SceneRenderer.h"
#include "app/gl/UiModelPainter.h"
#include "engine/assets/Bitmap.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"

namespace app {

/// Draws the engine's frame into the window, whose size the screen has: the 3D scene, multisampled when
/// asked, then the canvases.
class Renderer {
public:
    /// Needs a current OpenGL context with a depth buffer, which must outlive it. Unset `samples` takes
    /// the number that suits the graphics driver found; more than it offers take its most.
    static Result<std::unique_ptr<Renderer>> Create(std::optional<int> samples = std::nullopt);

    /// Samples per pixel of the 3D scene; 0 draws it straight into the window.
    int samples() const { return samples_; }
    /// Whether the scene's solid meshes go to the driver in two halves; by default only where that pays,
    /// on a software renderer drawing without multisampling.
    void SetFlushesHalfway(bool flushes) { scene_.SetFlushesHalfway(flushes); }
    /// Whether the 3D scene is drawn only where the canvases' opaque pictures leave it in view, as it is by
    /// default; drawn whole, the frame must look the same.
    void SetSkipsCovered(bool skips) { skipsCovered_ = skips; }
    /// The box of the window that the last frame drew the 3D scene in; nothing when the canvases covered it.
    const std::optional<Rect>& sceneShown() const { return sceneShown_; }
    void SetLanguage(const std::string& languageCode) { text_.SetLanguage(languageCode); }
    /// Into the window's back buffer, which the window then presents.
    void Draw(Vec2 sceneShake = Vec2(0));
    /// The frame drawn last, before it is presented.
    Bitmap Capture() const;
    /// Readies one more of the shaders that the frames so far have not needed, then the game's pictures and
    /// the commonest glyphs, read and rendered meanwhile on threads of their own, so that the first frame
    /// of the next scene does not wait for them; for the time between frames. False once all are ready.
    bool PrepareNext();

private:
    Renderer() = default;
    void FitScreen();
    void DrawCanvases(const std::vector<DrawItem>& items);
    void DrawGraphic(const DrawItem& item);

    TextureCache textures_;
    SpriteBatch batch_;
    TextPainter text_{batch_, textures_};
    SceneRenderer scene_{textures_, batch_, text_};
    UiModelPainter models_{textures_};
    PictureOpacity opacity_{textures_};
    std::vector<ImageVertex> triangles_;

    bool warming_ = false;
    bool skipsCovered_ = true;
    std::optional<Rect> sceneShown_;
    int samples_ = 0;
    glm::ivec2 size_{0};
    GlObject sceneBuffer_{GlObject::Kind::Framebuffer};
    GlObject sceneColor_{GlObject::Kind::Renderbuffer};
    GlObject sceneDepth_{GlObject::Kind::Renderbuffer};
};

}  // namespace app
