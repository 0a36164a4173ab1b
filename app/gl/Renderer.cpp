#include "app/gl/Renderer.h"

#include "app/gl/Driver.h"
#include "app/gl/SceneCover.h"
#include "engine/platform/Screen.h"
namespace app {
namespace {

constexpr GLuint kWindow = 0;

/// What every screen draws from: its pictures, and the letters, digits and signs of every language.
constexpr char kPicturesFolder[] = "Sprites";
constexpr char kCommonCharacters[] =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
/// Put into textures in the time a frame has to spare: a few milliseconds' worth on a software renderer.
constexpr std::size_t kPixelsBetweenFrames = 1 << 20;

/// Smooth edges on every driver; what a software renderer can afford is measured in the render benchmark.
int DefaultSamples() {
    return 4;
}

}  // namespace

Result<std::unique_ptr<Renderer>> Renderer::Create(std::optional<int> samples) {
    std::unique_ptr<Renderer> renderer(new Renderer);
    if (!renderer->batch_.valid() || !renderer->scene_.valid() || !renderer->models_.valid())
        return Failure{"The graphics driver rejects the game's shaders"};
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    renderer->samples_ = std::clamp(samples.value_or(DefaultSamples()), 0, static_cast<int>(most));
    renderer->models_.SetSamples(renderer->samples_);
    if (DrawsInSoftware()) {
        KeepFreedHeap();
        renderer->SetFlushesHalfway(renderer->samples_ == 0);
    }
    renderer->FitScreen();
    return renderer;
}

void Renderer::FitScreen() {
    if (std::exchange(size_, glm::ivec2(Screen::size())) == glm::ivec2(Screen::size()) || samples_ == 0)
        return;
    AttachRenderbuffer(sceneBuffer_, GL_COLOR_ATTACHMENT0, sceneColor_, GL_RGBA8, samples_, size_.x, size_.y);
    AttachRenderbuffer(sceneBuffer_, GL_DEPTH_ATTACHMENT, sceneDepth_, GL_DEPTH_COMPONENT24, samples_,
                       size_.x, size_.y);
}

void Renderer::Draw(Vec2 sceneShake) {
    FitScreen();
    const std::vector<DrawItem> items = CollectDrawList();
    // What the frame shows for the first time is readied at once, before it is drawn.
    std::vector<std::string> pictures;
    for (const DrawItem& item : items) {
        if (const auto* text = dynamic_cast<const Text*>(item.graphic)) text_.Prepare(*text, item.rect);
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            pictures.push_back(image->sprite.path);
    }
    textures_.Preload(pictures);
    for (const TextMesh* text : TextMesh::All()) text_.Prepare(*text);
    text_.ReadyGlyphs();
    // Every shader writes colours with their alpha multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Nothing of the scene is drawn where the canvases cover it.
    sceneShown_ = skipsCovered_ ? SceneLeftInView(items, size_, opacity_) : Rect{Vec2(0), Vec2(size_)};
    const std::optional<Rect>& shown = sceneShown_;
    if (shown && samples_ == 0) {
        scene_.Draw(kWindow, sceneShake, *shown);
    } else if (shown) {
        // Resolving the samples is the one copy a frame takes; the canvases are drawn after it, in the
        // window.
        scene_.Draw(sceneBuffer_, sceneShake, *shown);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneBuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kWindow);
        const glm::ivec2 low = shown->min, high = shown->max();
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    DrawCanvases(items);
}

void Renderer::DrawCanvases(const std::vector<DrawItem>& items) {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    glViewport(0, 0, size_.x, size_.y);
    glEnable(GL_BLEND);
    batch_.Begin(glm::ortho<float>(0, size_.x, 0, size_.y));
    for (const DrawItem& item : items) {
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
        return models_.Paint(*view, item, kWindow, size_, batch_);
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

bool Renderer::PrepareNext() {
    FitScreen();
    if (!std::exchange(warming_, true)) {
        textures_.Warm(kPicturesFolder);
        text_.Warm(kCommonCharacters);
    }
    if (scene_.PrepareNext(samples_ == 0 ? kWindow : GLuint{sceneBuffer_})) return true;
    const bool morePictures = textures_.WarmNext(kPixelsBetweenFrames);
    if (text_.WarmNext() || morePictures) return true;
    // The pictures and glyphs were read on threads whose heaps keep what they freed.
    HandBackFreedHeap();
    return false;
}

Bitmap Renderer::Capture() const {
    Bitmap bitmap{size_.x, size_.y, std::vector<std::uint8_t>(std::size_t{4} * size_.x * size_.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kWindow);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace app
