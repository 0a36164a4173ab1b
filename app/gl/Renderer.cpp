#include "app/gl/Renderer.h"

#include "engine/platform/Screen.h"

namespace app {
namespace {

constexpr int kSamples = 4;

void Attach(GLuint framebuffer, GLenum attachment, GLuint storage, GLenum format, int samples,
            glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

Result<std::unique_ptr<Renderer>> Renderer::Create() {
    std::unique_ptr<Renderer> renderer(new Renderer);
    if (!renderer->batch_.valid() || !renderer->scene_.valid() || !renderer->models_.valid())
        return Failure{"The graphics driver rejects the game's shaders"};
    renderer->FitScreen();
    return renderer;
}

void Renderer::FitScreen() {
    if (std::exchange(size_, glm::ivec2(Screen::size())) == glm::ivec2(Screen::size())) return;
    Attach(sceneBuffer_, GL_COLOR_ATTACHMENT0, sceneColor_, GL_RGBA8, kSamples, size_);
    Attach(sceneBuffer_, GL_DEPTH_ATTACHMENT, sceneDepth_, GL_DEPTH_COMPONENT24, kSamples, size_);
    Attach(frameBuffer_, GL_COLOR_ATTACHMENT0, frameColor_, GL_RGBA8, 0, size_);
}

void Renderer::Draw(Vec2 sceneShake) {
    FitScreen();
    // Every shader writes colours with their alpha multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    scene_.Draw(sceneBuffer_, sceneShake);
    CopyFrame(sceneBuffer_, frameBuffer_);
    DrawCanvases();
}

void Renderer::DrawCanvases() {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glViewport(0, 0, size_.x, size_.y);
    glEnable(GL_BLEND);
    batch_.Begin(glm::ortho<float>(0, size_.x, 0, size_.y));
    for (const DrawItem& item : CollectDrawList()) {
        if (!item.clip) {
            DrawGraphic(item);
            continue;
        }
        const glm::ivec2 corner = glm::round(item.clip->min), size = glm::round(item.clip->size);
        batch_.Flush();
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
        DrawGraphic(item);
        batch_.Flush();
        glDisable(GL_SCISSOR_TEST);
    }
    batch_.Flush();
}

void Renderer::DrawGraphic(const DrawItem& item) {
    if (const auto* text = dynamic_cast<const Text*>(item.graphic))
        return text_.Paint(*text, item.rect, item.matrix, item.alpha);
    if (const auto* view = dynamic_cast<const ModelView*>(item.graphic)) {
        batch_.Flush();
        return models_.Paint(*view, item, frameBuffer_, size_, batch_);
    }
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image) return;

    triangles_.clear();
    image->Triangulate(item.rect, triangles_);
    batch_.SetPaint({textures_.Get(image->sprite.path)});
    const Color color = image->color.WithAlpha(image->color.a * item.alpha);
    for (const ImageVertex& vertex : triangles_)
        batch_.AddVertex({Vec2(item.matrix * Vec4(vertex.position, 0, 1)), 0}, vertex.uv, color);
}

void Renderer::CopyFrame(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::CopyToWindow() const {
    CopyFrame(frameBuffer_, 0);
}

Bitmap Renderer::Capture() const {
    Bitmap bitmap{size_.x, size_.y, std::vector<std::uint8_t>(std::size_t{4} * size_.x * size_.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace app
