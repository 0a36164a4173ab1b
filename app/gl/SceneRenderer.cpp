#include "app/gl/SceneRenderer.h"

#include "app/gl/MeshShaders.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ModelView.h"

namespace app {
namespace {

const Rect kUnitSquare{Vec2(-0.5f), Vec2(1)};
const Rect kWholeTexture{Vec2(0), Vec2(1)};
constexpr char kDefaultParticle[] = "Sprites/chip";

Program MeshProgram(const char* fragmentShader) {
    return {shaders::kMeshVertex, std::string(shaders::kMeshCommon) + fragmentShader};
}

/// Objects are hidden by scaling them to nothing.
bool IsCollapsed(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) == 0;
}

bool IsTranslucent(const MeshInstance& instance) {
    return instance.renderer->material()->IsTranslucent();
}

std::vector<MeshInstance> VisibleMeshes() {
    std::vector<MeshInstance> instances;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        // The UI draws these itself, inside its model views.
        if (renderer->gameObject()->layer == ModelView::kLayer) continue;
        const Mat4 matrix = renderer->transform()->worldMatrix();
        if (renderer->material() && !IsCollapsed(matrix)) instances.push_back({renderer, matrix});
    }
    // From the top down, which is roughly front to back: what is covered is then never shaded.
    std::ranges::stable_sort(instances, std::greater(),
                             [](const MeshInstance& instance) { return instance.matrix[3].y; });
    return instances;
}

const Light* Sun() {
    return Light::All().empty() ? nullptr : Light::All().back();
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, SpriteBatch& batch, TextPainter& text)
    : textures_(textures),
      batch_(batch),
      text_(text),
      programs_{MeshProgram(shaders::kLit), MeshProgram(shaders::kUnlit), MeshProgram(shaders::kGradient)} {}

bool SceneRenderer::valid() const {
    return shadows_.valid() && std::ranges::all_of(programs_, &Program::valid);
}

void SceneRenderer::Draw(GLuint framebuffer, Vec2 shake) {
    const std::vector<MeshInstance> instances = VisibleMeshes();
    std::vector<MeshInstance> casters;
    if (Sun() && Sun()->shadows) {
        std::ranges::copy_if(instances, std::back_inserter(casters),
                             [](const MeshInstance& m) { return m.renderer->castShadows; });
    }
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    shadows_.Render(casters, Sun() ? Sun()->transform()->rotation() : kNoRotation, meshes_);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<Camera*> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    if (cameras.empty() || cameras.front()->viewport.size != Vec2(1)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Mat4 shaken = glm::translate(Mat4(1), Vec3(2.0f * shake, 0));
    for (const Camera* camera : cameras)
        DrawView(*camera, shaken * camera->projectionMatrix() * camera->viewMatrix(), instances);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawView(const Camera& camera, const Mat4& viewProjection,
                             const std::vector<MeshInstance>& instances) {
    const glm::ivec2 corner = camera.pixelRect().min, size = camera.pixelRect().size;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const Light* sun = Sun();
    for (Program& program : programs_) {
        program.Use();
        program.Set("viewProjection", viewProjection);
        program.Set("cameraPosition", camera.transform()->position());
        program.Set("toLight", sun ? -sun->direction() : Vec3(0, 1, 0));
        program.Set("lightColor", sun ? Lerp(kBlack, sun->color, sun->intensity) : kBlack);
        program.Set("ambientColor", sun ? sun->ambient : kWhite);
        shadows_.Apply(program);
    }
    glDisable(GL_BLEND);
    for (const MeshInstance& instance : instances) {
        if (!IsTranslucent(instance)) DrawMesh(instance);
    }

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    batch_.Begin(viewProjection);
    DrawTranslucent(camera, instances);
    batch_.Flush();
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawTranslucent(const Camera& camera, const std::vector<MeshInstance>& instances) {
    std::multimap<float, Action, std::greater<>> byDistance;
    const Mat4 view = camera.viewMatrix();
    const auto queue = [&](const Mat4& matrix, Action draw) {
        if (!IsCollapsed(matrix)) byDistance.emplace((view * matrix[3]).z, std::move(draw));
    };
    for (const MeshInstance& instance : instances) {
        if (!IsTranslucent(instance)) continue;
        queue(instance.matrix, [this, &instance] {
            batch_.Flush();
            DrawMesh(instance);
        });
    }
    for (const SpriteRenderer* sprite : SpriteRenderer::All()) {
        const Mat4 matrix = sprite->transform()->worldMatrix();
        queue(matrix, [this, sprite, matrix] {
            batch_.SetPaint({textures_.Get(sprite->sprite.path)});
            batch_.AddQuad(matrix, kUnitSquare, kWholeTexture, sprite->color);
        });
    }
    for (const TextMesh* text : TextMesh::All()) {
        const Mat4 matrix = text->transform()->worldMatrix();
        queue(matrix, [this, text, matrix] { text_.Paint(*text, matrix); });
    }
    for (const auto& [distance, draw] : byDistance) draw();
    for (const ParticleSystem* system : ParticleSystem::All())
        DrawParticles(*system, camera.transform()->rotation());
}

void SceneRenderer::DrawMesh(const MeshInstance& instance) {
    glEnable(GL_CULL_FACE);
    for (std::size_t part = 0; part < instance.renderer->materials.size(); ++part) {
        const Material* material = instance.renderer->materials[part].get();
        if (!material) continue;
        Program& program = programs_[static_cast<int>(material->shading)];
        program.Use();
        program.Set("model", instance.matrix);
        program.Set("normalMatrix", Mat4(glm::transpose(glm::inverse(glm::mat3(instance.matrix)))));
        // The properties that this material leaves unset must not keep the last one's values.
        for (const char* name : {"_Color", "_Color_1", "_Color_2"})
            program.Set(name, material->GetColor(name));
        for (const char* name : {"_Smoothness", "_Emission"}) program.Set(name, material->GetFloat(name));
        glBindTexture(GL_TEXTURE_2D, textures_.Get(*material));
        meshes_.Draw(*instance.renderer, part);
    }
}

void SceneRenderer::DrawParticles(const ParticleSystem& system, Quat facing) {
    if (system.particles().empty()) return;
    const bool hasPicture = system.material && !system.material->texture.empty();
    batch_.SetPaint({textures_.Get(hasPicture ? system.material->texture : kDefaultParticle)});
    for (const Particle& particle : system.particles()) {
        const Quat turned = facing * glm::angleAxis(particle.angle, Vec3(0, 0, 1));
        batch_.AddQuad(ComposeMatrix(particle.position, turned, Vec3(system.SizeOf(particle))), kUnitSquare,
                       kWholeTexture, system.ColorOf(particle));
    }
}

}  // namespace app
