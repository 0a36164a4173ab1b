#include "app/gl/ShadowMap.h"

namespace app {
namespace {

constexpr int kSide = 512;
constexpr int kTextureUnit = 1;
constexpr float kBlurTexels = 1.1f;
/// The fitted box grows in steps of this many world units, so that shadows do not shimmer as things move.
constexpr float kFitStep = 2;

constexpr char kVertexShader[] = R"(
layout(location = 0) in vec3 position;
uniform mat4 modelViewProjection;
void main() { gl_Position = modelViewProjection * vec4(position, 1); })";

Mat4 FitAround(const std::vector<MeshInstance>& casters, const Mat4& view, MeshCache& meshes) {
    Vec3 low(-1), high(1);
    for (const MeshInstance& caster : casters) {
        const Mat4 seen = view * caster.matrix;
        const Bounds box = meshes.BoundsOf(*caster.renderer);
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
    : program_(kVertexShader, "void main() {}"),
      depth_(CreateTexture(GL_DEPTH_COMPONENT16, kSide, kSide, GL_DEPTH_COMPONENT, nullptr)) {
    // The edge of the map is never drawn to, so whatever lies beyond it is lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Render(const std::vector<MeshInstance>& casters, Quat lightRotation, MeshCache& meshes) {
    const Mat4 viewProjection = FitAround(casters, glm::mat4_cast(glm::inverse(lightRotation)), meshes);
    worldToShadow_ = ComposeMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * viewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSide, kSide);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    program_.Use();
    for (const MeshInstance& caster : casters) {
        program_.Set("modelViewProjection", viewProjection * caster.matrix);
        for (std::size_t part = 0; part < caster.renderer->materials.size(); ++part)
            meshes.Draw(*caster.renderer, part);
    }
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::Apply(Program& program) const {
    program.Set("shadowMap", kTextureUnit);
    program.Set("worldToShadow", worldToShadow_);
    program.Set("shadowBlur", kBlurTexels / kSide);
}

}  // namespace app
