/*
 * Boils what a frame shows down to one digest and compares it with that of the last frame, to tell
 * whether drawing is needed. `AddScene` feeds in the objects of the scene and `AddCanvases` the
 * visible items of the draw list. `Take` compares and stores; `Request` and `Reset` only change
 * the state it reads next.
 */
#include "engine/core/Redraw.h"

#include <limits>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ModelView.h"

namespace engine {
namespace {

bool requested = true;
/// Of the frame drawn last; unset when that was changing anyway.
std::optional<std::uint64_t> drawn;

// A property that alters the picture has to be fed in here, or a change to it alone does not cause
// a redraw.
void AddScene(Digest& digest) {
    for (const Camera* camera : Camera::All()) {
        digest << camera->transform()->worldMatrix() << camera->orthographic << camera->fieldOfView
               << camera->orthographicSize << camera->nearClipPlane << camera->farClipPlane
               << camera->backgroundColor << camera->viewport << camera->depth << camera->outlines;
    }
    for (const Light* light : Light::All()) {
        // Of a light's transform only the rotation counts; moving it without turning it changes
        // nothing here.
        digest << light->transform()->rotation() << light->color << light->intensity << light->shadows
               << light->ambient;
    }
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        // A model view's meshes count with it, where it can be seen.
        if (renderer->gameObject()->layer == ModelView::kLayer) continue;
        digest << renderer->transform()->worldMatrix();
        renderer->AddLook(digest);
    }
    for (const SpriteRenderer* sprite : SpriteRenderer::All())
        digest << sprite->transform()->worldMatrix() << sprite->sprite.path << sprite->color;
    for (const TextMesh* text : TextMesh::All()) {
        digest << text->transform()->worldMatrix() << text->text << text->fontSize << text->color
               << text->outlineColor;
    }
}

/// Whether any of the item can be seen: on screen, and inside its clip.
bool CanBeSeen(const DrawItem& item) {
    // Starts inside out so that the first corner sets both. All four corners are needed because
    // the matrix may rotate: for a unit square turned by 45 degrees, two opposite corners can
    // share the same x while the other two lie about 0.7 to either side.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {item.rect.min, item.rect.max(), Vec2(item.rect.min.x, item.rect.max().y),
                              Vec2(item.rect.max().x, item.rect.min.y)}) {
        const Vec2 onScreen(item.matrix * Vec4(corner, 0, 1));
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    const Rect shown =
        item.clip ? item.clip->Intersection({Vec2(0), Screen::size()}) : Rect{Vec2(0), Screen::size()};
    // Strict comparisons, so an item that merely touches the edge is out of sight.
    return low.x < shown.max().x && high.x > shown.min.x && low.y < shown.max().y && high.y > shown.min.y;
}

void AddCanvases(Digest& digest) {
    // What moves out of sight, on a page that is scrolled away, changes nothing that is seen.
    for (const DrawItem& item : CollectDrawList()) {
        if (!CanBeSeen(item)) continue;
        // Whether there is a clip goes in too, so gaining or losing one changes the data.
        digest << item.rect << item.matrix << item.alpha << item.clip.has_value();
        if (item.clip) digest << *item.clip;
        item.graphic->AddLook(digest);
    }
}

// Unset while particles live. `Take` stores that as well, so the first frame after the last
// particle has gone still differs from `drawn` and is drawn, which clears it from the screen.
std::optional<std::uint64_t> DigestOfFrame() {
    const auto inTheAir = [](const ParticleSystem* system) { return !system->particles().empty(); };
    if (std::ranges::any_of(ParticleSystem::All(), inTheAir)) return std::nullopt;
    Digest digest;
    digest << Screen::size();
    AddScene(digest);
    AddCanvases(digest);
    return digest.value();
}

}  // namespace

void Redraw::Request() {
    requested = true;
}

bool Redraw::Take() {
    const std::optional<std::uint64_t> now = DigestOfFrame();
    // The exchange stands first so that the request is used up even when the digest alone would
    // force a draw; later in the chain it could be skipped and cost an extra frame.
    const bool needed = std::exchange(requested, false) || !now || now != drawn;
    drawn = now;
    return needed;
}

void Redraw::Reset() {
    requested = true;
    drawn.reset();
}

}  // namespace engine
