#include "app/gl/ShadowMap.h"

#include "app/gl/MeshShaders.h"

namespace app {
namespace {

constexpr int kSide = 512;
constexpr int kTextureUnit = 1;
/// How far apart the two looks into the map are, in texels along each axis.
constexpr float kSpreadTexels = 0.78f;
/// The fitted box grows in steps of this many world units, so that shadows do not shimmer as things move.
constexpr float kFitStep = 2;

Mat4 FitAround(const std::vector<MeshInstance>& casters, const Mat4& view, MeshCache& meshes) {
    Vec3 low(-1), high(1);
    for (const MeshInstance& caster : casters) {
        const Mat4 seen = view * caster.matrix;
        const Bounds& box = meshes.Get(*caster.renderer).bounds();
        const Vec3 half = box.size() / 2.0f, center(seen * Vec4(box.center(), 1));
        const Vec3 reach =
            Vec3(glm::abs(seen[0]) * half.x + glm::abs(seen[1]) * half.y + glm::abs(seen[2]) * half.z) + 0.2f;
        low = glm::min(low, center - reach);
        high = glm::max(high, center + reach);
    }
    low = glm::floor(low / kFitStep) * kFitStep;
    high = glm::ceil(high / kFitStep) * kFitStep;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * view;
}

}  // namespace

ShadowMap::ShadowMap()
    : program_(shaders::kShadowVertex, "void main() {}"),
      depth_(CreateTexture(GL_DEPTH_COMPONENT16, kSide, kSide, GL_DEPTH_COMPONENT, nullptr)) {
    // The edge of the map is never drawn to, so whatever lies beyond it is lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Render(const std::vector<MeshInstance>& casters, const std::vector<MeshBatch>& batches,
                       Quat lightRotation, MeshCache& meshes) {
    const Mat4 viewProjection = FitAround(casters, glm::mat4_cast(glm::inverse(lightRotation)), meshes);
    worldToShadow_ = ComposeMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * viewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSide, kSide);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    program_.Use();
    program_.Set("viewProjection", viewProjection);
    for (const MeshBatch& batch : batches) batch.Draw();
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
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
    // The map's reach is a prism along the light through its four edges; where each edge meets the plane
    // is seen somewhere in the view, and the shadows lie between.
    const Mat4 toWorld = glm::inverse(worldToShadow_);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec4 near = toWorld * Vec4(corner, 0, 1), far = toWorld * Vec4(corner, 1, 1);
        const Vec3 start = Vec3(near) / near.w, along = Vec3(far) / far.w - start;
        const float facing = glm::dot(along, normal);
        if (std::abs(facing) < 1e-6f) return std::nullopt;
        const Vec3 met = start + along * (glm::dot(point - start, normal) / facing);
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
