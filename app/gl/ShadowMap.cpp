#include "app/gl/ShadowMap.h"

#include "app/gl/Driver.h"
#include "app/gl/MeshShaders.h"

namespace app {
namespace {

constexpr int kSide = 512;
constexpr int kTextureUnit = 1;
/// How far apart the two looks into the map are, in texels along each axis.
constexpr float kSpreadTexels = 0.78f;
/// The fitted box grows in steps of this many world units, so that shadows do not shimmer as things move.
constexpr float kFitStep = 2;
/// How far off the surface the mesh vertex shader looks the shadow up, in world units.
constexpr float kLookupOffset = 0.05f;

/// Around every caster, in the space that `view` takes the world to.
Bounds BoxAround(const std::vector<MeshInstance>& casters, const Mat4& view, MeshCache& meshes) {
    Bounds around{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const MeshInstance& caster : casters) {
        const Mat4 seen = view * caster.matrix;
        const Bounds& box = meshes.Get(*caster.renderer).bounds();
        const Vec3 half = box.size() / 2.0f, center(seen * Vec4(box.center(), 1));
        const Vec3 reach(glm::abs(seen[0]) * half.x + glm::abs(seen[1]) * half.y +
                         glm::abs(seen[2]) * half.z);
        around.min = glm::min(around.min, center - reach);
        around.max = glm::max(around.max, center + reach);
    }
    return around;
}

/// The light's box, in the light's view, around every caster with a little to spare.
Bounds FitAround(const std::vector<MeshInstance>& casters, const Mat4& view, MeshCache& meshes) {
    const Bounds around = BoxAround(casters, view, meshes);
    const Vec3 low = glm::min(Vec3(-1), around.min - 0.2f), high = glm::max(Vec3(1), around.max + 0.2f);
    return {glm::floor(low / kFitStep) * kFitStep, glm::ceil(high / kFitStep) * kFitStep};
}

/// A depth map of the light's size, which reads as lit beyond its edge.
GlObject DepthMap(GLuint framebuffer) {
    GlObject depth = CreateTexture(GL_DEPTH_COMPONENT16, kSide, kSide, GL_DEPTH_COMPONENT, nullptr);
    // The edge of the map is never drawn to, so whatever lies beyond it is lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    return depth;
}

}  // namespace

ShadowMap::ShadowMap()
    : program_(shaders::kShadowVertex, "void main() {}"),
      depth_(DepthMap(framebuffer_)),
      stillDepth_(DepthMap(stillFramebuffer_)),
      waitsForMap_(DrawsInSoftware()) {}

StillCasters::Sorted ShadowMap::Fit(const std::vector<MeshInstance>& casters,
                                    const std::vector<CasterShape>& shapes, Quat lightRotation,
                                    MeshCache& meshes) {
    const Mat4 view = glm::mat4_cast(glm::inverse(lightRotation));
    const Bounds box = FitAround(casters, view, meshes);
    viewProjection_ =
        glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) * view;
    worldToShadow_ = ComposeMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * viewProjection_;
    lightDirection_ = lightRotation * Vec3(0, 0, 1);
    casters_ = BoxAround(casters, Mat4(1), meshes);
    if (!casters.empty()) {
        // A shadow reaches past its caster's outline by the filter's width in the map, and the lookup is
        // made a little off the surface; twice both, to be safe.
        const float texel = std::max(box.size().x, box.size().y) / kSide;
        const float margin = 2 * ((kSpreadTexels + 1) * texel + kLookupOffset);
        casters_.min -= margin;
        casters_.max += margin;
    }
    StillCasters::Sorted sorted = still_.Sort(shapes, viewProjection_, meshes.version());
    keepsStill_ = !sorted.still.empty();
    redrawsStill_ = sorted.redraw;
    return sorted;
}

void ShadowMap::Render(const std::vector<MeshBatch>& still, const std::vector<MeshBatch>& moving) {
    glViewport(0, 0, kSide, kSide);
    glEnable(GL_CULL_FACE);
    program_.Use();
    program_.Set("viewProjection", viewProjection_);
    const auto drawInto = [](GLuint framebuffer, const std::vector<MeshBatch>& batches) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const MeshBatch& batch : batches) batch.Draw();
    };
    if (redrawsStill_) drawInto(stillFramebuffer_, still);
    GLuint read = depth_;
    if (!keepsStill_) {
        drawInto(framebuffer_, moving);
    } else if (moving.empty()) {
        // Nothing moved: the still casters' depth is the whole map.
        read = stillDepth_;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, kSide, kSide, 0, 0, kSide, kSide, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        for (const MeshBatch& batch : moving) batch.Draw();
    }
    // A software renderer makes the first draw that reads the map wait until the map is drawn, and by then
    // the view's own drawing has begun: this thread would stand idle while the view was cut in two where
    // the driver chose. Waiting here, before the view is begun, costs only the map's own time.
    const bool drew = redrawsStill_ || !keepsStill_ || !moving.empty();
    if (waitsForMap_ && drew) glFinish();
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, read);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::Apply(Program& program) const {
    program.Set("shadowMap", kTextureUnit);
    program.Set("worldToShadow", worldToShadow_);
    program.Set("shadowSpread", Vec2(kSpreadTexels / kSide));
}

}  // namespace app

namespace app {

std::optional<Rect> ShadowMap::ReachOnPlane(Vec3 point, Vec3 normal, const Mat4& viewProjection,
                                            const Rect& view) const {
    // What the casters shadow on the plane lies within their box's shadow on it, which lies within where
    // the lines along the light through its eight corners meet the plane.
    const float facing = glm::dot(lightDirection_, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    if (casters_.min.x > casters_.max.x) return Rect{view.min, Vec2(0)};
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 start(corner & 1 ? casters_.max.x : casters_.min.x,
                         corner & 2 ? casters_.max.y : casters_.min.y,
                         corner & 4 ? casters_.max.z : casters_.min.z);
        const Vec3 met = start + lightDirection_ * (glm::dot(point - start, normal) / facing);
        const Vec4 seen = viewProjection * Vec4(met, 1);
        if (seen.w <= 0) return std::nullopt;
        const Vec2 pixel = view.min + (Vec2(seen) / seen.w * 0.5f + 0.5f) * view.size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    low = glm::clamp(glm::floor(low), view.min, view.max());
    high = glm::clamp(glm::ceil(high), view.min, view.max());
    return Rect{low, high - low};
}

}  // namespace app
