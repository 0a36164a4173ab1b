/*
 * Paints a 3D model view into an off-screen picture the size of the screen and then adds that
 * picture to the UI as a tinted quad. Paint works out which pixels the item covers, has FitScreen
 * size the two framebuffers, and lets DrawParts render into the multisampled one. A blit resolves
 * the samples into the plain texture, which the sprite batch draws into the caller's frame. Every
 * view reuses the same framebuffers, so each must be flushed to the frame before the next is
 * painted.
 */
#include "app/gl/UiModelPainter.h"

namespace app {
namespace {

/// How far in front of and behind its element a model may reach, in screen pixels.
constexpr float kDepth = 4096;
/// A light from the upper left, in front: the way the menus' art is lit.
const Vec3 kToLight = glm::normalize(Vec3(-0.45f, 0.75f, -0.55f));
constexpr Color kLight{0.8f, 0.79f, 0.76f, 1};
constexpr Color kAmbient{0.62f, 0.63f, 0.7f, 1};

// Two opposite corners are enough while the matrix keeps the sides parallel to the axes. A flip
// may swap them, hence min and abs: corners (10, 20) and (30, 5) give min (10, 5) and size (20,
// 15).
Rect ScreenBounds(const engine::DrawItem& item) {
    const Vec2 a = item.matrix * Vec4(item.rect.min, 0, 1);
    const Vec2 b = item.matrix * Vec4(item.rect.max(), 0, 1);
    return {glm::min(a, b), glm::abs(b - a)};
}

// A scale of zero along one axis is enough for this; a mirrored part has a negative determinant
// and is still drawn.
bool IsCollapsed(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) == 0;
}

}  // namespace

UiModelPainter::UiModelPainter(TextureCache& textures) : textures_(textures) {}

bool UiModelPainter::valid() const {
    return programs_.valid();
}

void UiModelPainter::FitScreen(glm::ivec2 size) {
    // The size alone does not decide: before the first call there is no picture yet, whatever the
    // size.
    if (std::exchange(size_, size) == size && pictureColor_) return;
    AttachRenderbuffer(sampled_, GL_COLOR_ATTACHMENT0, sampleColor_, GL_RGBA8, samples_, size.x, size.y);
    AttachRenderbuffer(sampled_, GL_DEPTH_ATTACHMENT, sampleDepth_, GL_DEPTH_COMPONENT24, samples_, size.x,
                       size.y);
    pictureColor_.emplace(CreateTexture(GL_RGBA8, size.x, size.y, GL_RGBA, nullptr));
    glBindFramebuffer(GL_FRAMEBUFFER, picture_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *pictureColor_, 0);
}

void UiModelPainter::Paint(const engine::ModelView& view, const engine::DrawItem& item, GLuint frame,
                           glm::ivec2 size, SpriteBatch& batch) {
    Rect area = ScreenBounds(item);
    if (item.clip) area = area.Intersection(*item.clip);
    area = area.Intersection({Vec2(0), Vec2(size)});
    // Rounds outwards so that partly covered pixels are kept: 10.4 to 20.2 becomes corner 10 and
    // extent 11.
    const glm::ivec2 corner = glm::floor(area.min), extent = glm::ceil(area.max()) - Vec2(corner);
    if (extent.x > 0 && extent.y > 0) {
        FitScreen(size);
        glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
        glViewport(0, 0, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
        // The scissor limits the clear and the blit as well as the drawing, so the cost follows
        // the area of the view and not that of the screen.
        glScissor(corner.x, corner.y, extent.x, extent.y);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawParts(view, item.matrix, size);

        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_);
        const glm::ivec2 end = corner + extent;
        // Resolving a multisampled buffer needs source and target rectangles of the same size, so
        // the area keeps its place in the picture.
        glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    // Comes before the return for an empty area, since the caller counts on this state even when
    // nothing was drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    if (item.clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(std::lround(item.clip->min.x), std::lround(item.clip->min.y),
                  std::lround(item.clip->size.x), std::lround(item.clip->size.y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (extent.x <= 0 || extent.y <= 0) return;
    const Rect drawn{Vec2(corner), Vec2(extent)};
    const Color tint = view.color.WithAlpha(view.color.a * item.alpha);
    batch.SetPaint({*pictureColor_});
    // The picture matches the screen pixel for pixel: on a screen 1000 wide, pixels 200 to 500
    // read from 0.2 over a width of 0.3.
    batch.AddQuad(Mat4(1), drawn, {drawn.min / Vec2(size), drawn.size / Vec2(size)}, tint);
    // The next view draws into the same picture.
    batch.Flush();
}

void UiModelPainter::DrawParts(const engine::ModelView& view, const Mat4& toScreen, glm::ivec2 size) {
    // Far along the line of sight: every point is seen from straight in front.
    programs_.SetView({glm::orthoLH_NO(0.0f, float(size.x), 0.0f, float(size.y), -kDepth, kDepth),
                       Vec3(Vec2(size) / 2.0f, -kDepth * 100), kToLight, kLight, kAmbient,
                       Rect{Vec2(0), Vec2(size)}});
    std::vector<MeshInstance> solid, translucent;
    for (const engine::ModelView::Part& part : view.Parts()) {
        const Mat4 matrix = toScreen * part.matrix;
        if (!part.renderer->material() || IsCollapsed(matrix)) continue;
        (part.renderer->material()->IsTranslucent() ? translucent : solid).push_back({part.renderer, matrix});
    }
    // Far to near, as seen along z.
    std::ranges::stable_sort(translucent, std::greater(),
                             [](const MeshInstance& part) { return part.matrix[3].z; });
    // Solid and translucent parts share one batcher, so both are grouped before the single upload,
    // and drawing starts only after it.
    batcher_.Clear();
    const std::vector<MeshBatch> solids = batcher_.Group(solid);
    std::vector<MeshBatch> blended;
    // Each part gets batches of its own, because grouping by mesh or material would undo the
    // sorting.
    for (const MeshInstance& part : translucent)
        std::ranges::copy(batcher_.Alone(part), std::back_inserter(blended));
    batcher_.Upload();

    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const MeshBatch& batch : solids) DrawBatch(batch);
    glEnable(GL_BLEND);
    // Translucent parts are still hidden by solid ones in front, but write no depth, so they do
    // not cut holes in each other.
    glDepthMask(GL_FALSE);
    for (const MeshBatch& batch : blended) DrawBatch(batch);
    // Clearing depth obeys this mask too: left off, the next view would keep this one's depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void UiModelPainter::DrawBatch(const MeshBatch& batch) {
    programs_.Use(batch.variant);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    batch.Draw();
}

}  // namespace app
