#include "app/gl/SceneRenderer.h"

#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ModelView.h"

namespace app {
namespace {

const Rect kUnitSquare{Vec2(-0.5f), Vec2(1)};
const Rect kWholeTexture{Vec2(0), Vec2(1)};
constexpr char kDefaultParticle[] = "Sprites/chip";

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

Rect Bounds(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.min, b.min);
    return {low, glm::max(a.max(), b.max()) - low};
}

const Light* Sun() {
    return Light::All().empty() ? nullptr : Light::All().back();
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, SpriteBatch& batch, TextPainter& text)
    : textures_(textures), batch_(batch), text_(text) {
    // The rest are built as they are needed or during the boot scene, but the first frame draws this one,
    // and it tells at once whether the driver takes the mesh shaders.
    programs_.Use(MeshPrograms::kBackdropOutOfShadow);
}

bool SceneRenderer::valid() const {
    return shadows_.valid() && programs_.valid() && outlines_.valid();
}

void SceneRenderer::Draw(GLuint framebuffer, Vec2 shake, const Rect& shown) {
    shown_ = shown;
    std::vector<Camera*> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const bool fillsWindow = !cameras.empty() && cameras.front()->viewport.size == Vec2(1);
    const auto clearUnviewed = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (fillsWindow) return;
        ScissorTo(shown_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    std::erase_if(cameras, [&](const Camera* camera) {
        const Rect seen = camera->pixelRect().Intersection(shown);
        return seen.size.x <= 0 || seen.size.y <= 0;
    });
    // Under an opaque menu not even the shadows are drawn: the depth kept of the still casters stays as
    // it was, for the frame that shows them again.
    if (cameras.empty()) {
        clearUnviewed();
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    Frame frame{VisibleMeshes()};
    std::vector<MeshInstance> solids, casters;
    const bool hasShadows = Sun() && Sun()->shadows;
    for (const MeshInstance& instance : frame.instances) {
        if (hasShadows && instance.renderer->castShadows) casters.push_back(instance);
        if (!IsTranslucent(instance)) solids.push_back(instance);
    }
    frame.hasCasters = !casters.empty();
    batcher_.Clear();
    std::vector<CasterShape> shapes;
    for (const MeshInstance& caster : casters) shapes.push_back(batcher_.ShapeOf(caster));
    const StillCasters::Sorted sorted =
        shadows_.Fit(casters, shapes, Sun() ? Sun()->transform()->rotation() : kNoRotation, meshes_);
    const auto shapesOf = [&](const std::vector<std::size_t>& which) {
        std::vector<MeshInstance> picked;
        for (const std::size_t index : which) picked.push_back(casters[index]);
        return batcher_.GroupShapes(picked);
    };
    const std::vector<MeshBatch> still = sorted.redraw ? shapesOf(sorted.still) : std::vector<MeshBatch>();
    const std::vector<MeshBatch> moving = shapesOf(sorted.moving);
    frame.solids = batcher_.Group(solids);
    // A backdrop is behind everything else: drawn last, only what is left of it is shaded. A sky that hangs
    // from the camera would otherwise come first in the sort and be shaded whole under the scene.
    std::ranges::stable_partition(frame.solids, [&](const MeshBatch& batch) { return !IsBackdrop(batch); });
    for (const MeshInstance& instance : frame.instances)
        frame.translucent.push_back(IsTranslucent(instance) ? batcher_.Alone(instance)
                                                            : std::vector<MeshBatch>());
    batcher_.Upload();

    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    shadows_.Render(still, moving);

    clearUnviewed();
    const Mat4 shaken = glm::translate(Mat4(1), Vec3(2.0f * shake, 0));
    for (const Camera* camera : cameras)
        DrawView(framebuffer, *camera, shaken * camera->projectionMatrix() * camera->viewMatrix(), frame);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawView(GLuint framebuffer, const Camera& camera, const Mat4& viewProjection,
                             const Frame& frame) {
    const Light* sun = Sun();
    view_ = {viewProjection,
             camera.transform()->position(),
             sun ? -sun->direction() : Vec3(0, 1, 0),
             sun ? Lerp(kBlack, sun->color, sun->intensity) : kBlack,
             sun ? sun->ambient : kWhite,
             camera.pixelRect(),
             &shadows_};
    programs_.SetView(view_);
    const glm::ivec2 corner = view_.pixels.min, size = view_.pixels.size;
    glViewport(corner.x, corner.y, size.x, size.y);
    // The view is drawn within the box all through, so that only what the canvases leave shown is shaded.
    ScissorTo(view_.pixels);
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    if (camera.outlines) {
        // Over the solid meshes only: what is translucent, clouds, sparks and words, has no edges to draw,
        // and the hatching of what dissolves would draw one round every hole; it goes after the lines.
        std::vector<MeshBatch> solids = frame.solids;
        const auto hatched = std::ranges::stable_partition(solids, [](const MeshBatch& batch) {
            return batch.variant != MeshPrograms::kDissolve && batch.variant != MeshPrograms::kDissolved;
        });
        DrawSolids({solids.begin(), hatched.begin()}, frame.hasCasters, flushesHalfway_);
        outlines_.Draw(framebuffer, view_.pixels, camera);
        DrawSolids(hatched, frame.hasCasters, false);
    } else {
        DrawSolids(frame.solids, frame.hasCasters, flushesHalfway_);
    }

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    batch_.Begin(viewProjection);
    DrawTranslucent(camera, frame);
    batch_.Flush();
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawSolids(std::span<const MeshBatch> solids, bool hasCasters, bool inHalves) {
    std::size_t triangles = 0, drawn = 0;
    for (const MeshBatch& batch : solids) triangles += batch.triangles();
    bool flushed = !inHalves || triangles == 0;
    for (const MeshBatch& batch : solids) {
        if (!flushed && 2 * drawn >= triangles) {
            glFlush();
            flushed = true;
        }
        drawn += batch.triangles();
        IsBackdrop(batch) ? DrawBackdrop(batch, hasCasters) : DrawBatch(batch);
    }
}

void SceneRenderer::DrawTranslucent(const Camera& camera, const Frame& frame) {
    std::multimap<float, Action, std::greater<>> byDistance;
    const Mat4 view = camera.viewMatrix();
    const auto queue = [&](const Mat4& matrix, Action draw) {
        if (!IsCollapsed(matrix)) byDistance.emplace((view * matrix[3]).z, std::move(draw));
    };
    for (std::size_t index = 0; index < frame.instances.size(); ++index) {
        if (frame.translucent[index].empty()) continue;
        queue(frame.instances[index].matrix, [this, &batches = frame.translucent[index]] {
            batch_.Flush();
            glEnable(GL_CULL_FACE);
            for (const MeshBatch& batch : batches) DrawBatch(batch);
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

bool SceneRenderer::IsBackdrop(const MeshBatch& batch) {
    return batch.variant == MeshPrograms::kBackdrop && batch.mesh == &meshes_.Get(MeshShape::Plane);
}

void SceneRenderer::DrawBackdrop(const MeshBatch& batch, bool hasCasters) {
    const auto drawAs = [&](int variant) {
        DrawBatch({batch.mesh, batch.part, variant, batch.texture, batch.offset, batch.count});
    };
    if (!hasCasters) return drawAs(MeshPrograms::kBackdropOutOfShadow);
    std::optional<Rect> reach;
    for (const MeshInstanceData& copy : batcher_.CopiesOf(batch)) {
        const auto onThis = shadows_.ReachOnPlane(copy.model[3], copy.normalMatrix * Vec3(0, 1, 0),
                                                  view_.viewProjection, view_.pixels);
        if (!onThis) return drawAs(MeshPrograms::kBackdrop);
        reach = reach ? Bounds(*reach, *onThis) : *onThis;
    }
    // The shadows are looked up only where they can fall: most of a backdrop lies beyond the light's box,
    // and a software renderer shades every one of its pixels.
    const Rect& view = view_.pixels;
    const Vec2 low = reach->min, high = reach->max();
    const std::pair<Rect, int> areas[] = {
        {*reach, MeshPrograms::kBackdrop},
        {{{view.min.x, high.y}, {view.size.x, view.max().y - high.y}}, MeshPrograms::kBackdropOutOfShadow},
        {{view.min, {view.size.x, low.y - view.min.y}}, MeshPrograms::kBackdropOutOfShadow},
        {{{view.min.x, low.y}, {low.x - view.min.x, reach->size.y}}, MeshPrograms::kBackdropOutOfShadow},
        {{{high.x, low.y}, {view.max().x - high.x, reach->size.y}}, MeshPrograms::kBackdropOutOfShadow}};
    for (const auto& [area, variant] : areas) {
        if (area.size.x <= 0 || area.size.y <= 0) continue;
        ScissorTo(area);
        drawAs(variant);
    }
    ScissorTo(view);
}

void SceneRenderer::ScissorTo(const Rect& area) const {
    const Rect box = area.Intersection(shown_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.min.x, box.min.y, box.size.x, box.size.y);
}

void SceneRenderer::DrawBatch(const MeshBatch& batch) {
    programs_.Use(batch.variant);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    batch.Draw();
}

bool SceneRenderer::PrepareNext(GLuint framebuffer) {
    // Each shader is readied in the state it is drawn with: the driver compiles a version of it for each.
    const int step = prepared_++;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, 1, 1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    meshes_.Upload({{Mat4(1), glm::mat3(1)}});
    const MeshBatch cube{&meshes_.Get(MeshShape::Cube), 0, step, textures_.Get(""), 0, 1};
    if (step < MeshPrograms::kVariants) {
        DrawBatch(cube);
    } else if (step == MeshPrograms::kVariants) {
        shadows_.Fit({}, {}, kNoRotation, meshes_);
        shadows_.Render({}, {cube});
    } else {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        batch_.Begin(Mat4(1));
        batch_.SetPaint({textures_.Get(kDefaultParticle)});
        batch_.AddQuad(Mat4(0), kUnitSquare, kWholeTexture, kWhite);
        batch_.Flush();
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_DEPTH_TEST);
    return step <= MeshPrograms::kVariants;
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
