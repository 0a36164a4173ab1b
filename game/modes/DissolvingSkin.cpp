/*
 * Swaps a skin's materials for private dissolving copies and back again. Take records each
 * material slot and has to come first, since Dissolve and Solid do nothing without a skin. After
 * Dissolve, SetValue moves all the copies together, until Solid drops them and repaints the
 * authored materials.
 */
#include "game/modes/DissolvingSkin.h"

#include "game/board/SkinColor.h"

namespace game {
namespace {

constexpr char kDissolveProperty[] = "_Smoothness_1";

void CollectFrom(Transform& node, auto& surfaces) {
    if (auto* renderer = node.gameObject()->GetComponent<MeshRenderer>()) {
        for (std::size_t part = 0; part < renderer->materials.size(); ++part)
            surfaces.push_back({renderer, part, renderer->materials[part]});
    }
    for (Transform* child : node.children()) CollectFrom(*child, surfaces);
}

}  // namespace

// Call it while the skin is solid: whatever the slots hold now is what Restore puts back later.
void DissolvingSkin::Take(MeshRenderer& skin) {
    skin_ = &skin;
    surfaces_.clear();
    dissolving_.clear();
    CollectFrom(*skin.transform(), surfaces_);
}

void DissolvingSkin::Restore() {
    for (const Surface& surface : surfaces_) {
        if (MeshRenderer* renderer = surface.renderer) {
            renderer->materials[surface.part] = surface.authored;
            renderer->castShadows = true;
        }
    }
}

void DissolvingSkin::Dissolve(const MaterialPtr& color, float value) {
    if (!skin_) return;
    // Going back to the authored materials first means that a second Dissolve copies those, not
    // the copies of the first.
    Restore();
    PaintSkin(*skin_, color);
    dissolving_.clear();
    for (const Surface& surface : surfaces_) {
        MeshRenderer* renderer = surface.renderer;
        // An empty slot has nothing to copy and stays empty.
        if (!renderer || !renderer->materials[surface.part]) continue;
        MaterialPtr copy = renderer->materials[surface.part]->Copy();
        copy->shading = Material::Shading::Dissolve;
        renderer->materials[surface.part] = copy;
        renderer->castShadows = false;
        dissolving_.push_back(std::move(copy));
    }
    SetValue(value);
}

void DissolvingSkin::SetValue(float value) {
    value_ = value;
    for (const MaterialPtr& material : dissolving_) material->SetFloat(kDissolveProperty, value);
}

void DissolvingSkin::Solid(const MaterialPtr& color) {
    dissolving_.clear();
    if (!skin_) return;
    Restore();
    PaintSkin(*skin_, color);
}

}  // namespace game
