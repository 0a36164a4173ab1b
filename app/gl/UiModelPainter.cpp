#include "app/gl/UiModelPainter.h"

#include "app/gl/MeshShaders.h"

namespace app {
namespace {

constexpr int kSamples = 4;
/// How far in front of and behind its element a model may reach, in screen pixels.
constexpr float kDepth = 4096;
/// A light from the upper left, in front: the way the menus' art is lit.
const Vec3 kToLight = glm::normalize(Vec3(-0.45f, 0.75f, -0.55f));
constexpr Color kLight{0.8f, 0.79f, 0.76f, 1};
constexpr Color kAmbient{0.62f, 0.63f, 0.7f, 1};

/// In place of the scene's shared part of the mesh shaders: no shadow falls in a menu.
constexpr char kUnshadowed[] = R"(
in vec3 normal, toCamera, shadowPoint;
in vec2 uv;
in vec4 clipPosition;
uniform sampler2D picture;
out vec4 color;
float Sunlit() { return 1.0; })";

Program UiProgram(const char* fragmentShader) {
    return {shaders::kMeshVertex, std::string(kUnshadowed) + fragmentShader};
}

Rect ScreenBounds(const engine::DrawItem& item) {
    const Vec2 a = item.matrix * Vec4(item.rect.min, 0, 1);
    const Vec2 b = item.matrix * Vec4(item.rect.max(), 0, 1);
    return {glm::min(a, b), glm::abs(b - a)};
}

bool IsCollapsed(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) == 0;
}

void Attach(GLuint framebuffer, GLenum attachment, GLuint storage, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

UiModelPainter::UiModelPainter(TextureCache& textures)
    : textures_(textures),
      programs_{UiProgram(shaders::kLit), UiProgram(shaders::kUnlit), UiProgram(shaders::kGradient)} {}

bool UiModelPainter::valid() const {
    return std::ranges::all_of(programs_, &Program::valid);
}

void UiModelPainter::FitScreen(glm::ivec2 size) {
    if (std::exchange(size_, size) == size && pictureColor_) return;
    Attach(samples_, GL_COLOR_ATTACHMENT0, sampleColor_, GL_RGBA8, size);
    Attach(samples_, GL_DEPTH_ATTACHMENT, sampleDepth_, GL_DEPTH_COMPONENT24, size);
    pictureColor_.emplace(CreateTexture(GL_RGBA8, size.x, size.y, GL_RGBA, nullptr));
    glBindFramebuffer(GL_FRAMEBUFFER, picture_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *pictureColor_, 0);
}

void UiModelPainter::Paint(const engine::ModelView& view, const engine::DrawItem& item, GLuint frame,
                           glm::ivec2 size, SpriteBatch& batch) {
    Rect area = ScreenBounds(item);
    if (item.clip) area = area.Intersection(*item.clip);
    area = area.Intersection({Vec2(0), Vec2(size)});
    const glm::ivec2 corner = glm::floor(area.min), extent = glm::ceil(area.max()) - Vec2(corner);
    if (extent.x > 0 && extent.y > 0) {
        FitScreen(size);
        glBindFramebuffer(GL_FRAMEBUFFER, samples_);
        glViewport(0, 0, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, extent.x, extent.y);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawParts(view, item.matrix, size);

        glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_);
        const glm::ivec2 end = corner + extent;
        glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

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
    batch.AddQuad(Mat4(1), drawn, {drawn.min / Vec2(size), drawn.size / Vec2(size)}, tint);
    // The next view draws into the same picture.
    batch.Flush();
}

void UiModelPainter::DrawParts(const engine::ModelView& view, const Mat4& toScreen, glm::ivec2 size) {
    const Mat4 viewProjection = glm::orthoLH_NO(0.0f, float(size.x), 0.0f, float(size.y), -kDepth, kDepth);
    for (Program& program : programs_) {
        program.Use();
        program.Set("viewProjection", viewProjection);
        // Far along the line of sight: every point is seen from straight in front.
        program.Set("cameraPosition", Vec3(Vec2(size) / 2.0f, -kDepth * 100));
        program.Set("toLight", kToLight);
        program.Set("lightColor", kLight);
        program.Set("ambientColor", kAmbient);
    }
    std::vector<std::pair<const engine::MeshRenderer*, Mat4>> solid, translucent;
    for (const engine::ModelView::Part& part : view.Parts()) {
        const Mat4 matrix = toScreen * part.matrix;
        if (!part.renderer->material() || IsCollapsed(matrix)) continue;
        (part.renderer->material()->IsTranslucent() ? translucent : solid)
            .emplace_back(part.renderer, matrix);
    }
    // Far to near, as seen along z.
    std::ranges::stable_sort(translucent, std::greater(), [](const auto& part) { return part.second[3].z; });

    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const auto& [renderer, matrix] : solid) DrawPart(*renderer, matrix);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const auto& [renderer, matrix] : translucent) DrawPart(*renderer, matrix);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void UiModelPainter::DrawPart(const engine::MeshRenderer& renderer, const Mat4& matrix) {
    for (std::size_t part = 0; part < renderer.materials.size(); ++part) {
        const engine::Material* material = renderer.materials[part].get();
        if (!material) continue;
        Program& program = programs_[static_cast<int>(material->shading)];
        program.Use();
        program.Set("model", matrix);
        program.Set("normalMatrix", Mat4(glm::transpose(glm::inverse(glm::mat3(matrix)))));
        for (const char* name : {"_Color", "_Color_1", "_Color_2"})
            program.Set(name, material->GetColor(name));
        for (const char* name : {"_Smoothness", "_Emission"}) program.Set(name, material->GetFloat(name));
        glBindTexture(GL_TEXTURE_2D, textures_.Get(*material));
        meshes_.Draw(renderer, part);
    }
}

}  // namespace app
