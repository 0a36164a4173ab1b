/*
 * Recolours the parts of a model whose materials are named as colour slots and leaves its other
 * materials alone. Collect records those slots with their untinted materials, and Paint then puts
 * a tinted copy into each, taken from a cache shared by all skins. PaintSkin is the way in for any
 * renderer, with or without collected slots.
 */
#include "game/board/SkinColor.h"

#include "engine/core/CloneMap.h"

namespace game {
namespace {

// Weak references, so that the cache does not keep the source materials alive.
struct Tinted {
    std::weak_ptr<const Material> look, color;
    MaterialPtr material;
};

/// Every cube of a colour shares one tinted copy of the look, as long as the colour material lives.
MaterialPtr Tint(const MaterialPtr& look, const MaterialPtr& color) {
    static std::map<std::pair<const Material*, const Material*>, Tinted> made;
    const auto key = std::pair(look.get(), color.get());
    // The key holds bare addresses, which a new material may reuse after an old one is gone;
    // locking both proves the entry is for these very materials.
    if (const auto known = made.find(key);
        known != made.end() && known->second.look.lock() == look && known->second.color.lock() == color) {
        return known->second.material;
    }
    std::erase_if(
        made, [](const auto& entry) { return entry.second.look.expired() || entry.second.color.expired(); });
    const Color a = look->color(), b = color->color();
    MaterialPtr tinted = look->Copy();
    // Multiplied channel by channel: a white look takes the colour as it is, and a look at 0.5
    // halves it.
    tinted->SetColor("_Color", {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a});
    made[key] = {look, color, tinted};
    return tinted;
}

void CollectFrom(const Transform& node, std::vector<SkinColor::Slot>& slots) {
    if (auto* renderer = node.gameObject()->GetComponent<MeshRenderer>()) {
        for (std::size_t part = 0; part < renderer->materials.size(); ++part) {
            const MaterialPtr& look = renderer->materials[part];
            if (look && IsColorSlot(*look)) slots.push_back({renderer, part, look});
        }
    }
    for (const Transform* child : node.children()) CollectFrom(*child, slots);
}

}  // namespace

bool IsColorSlot(const Material& material) {
    // "Color" and "Color.001" match, "Colorful" does not.
    return material.name == "Color" || material.name.starts_with("Color.");
}

void SkinColor::Collect() {
    slots.clear();
    CollectFrom(*transform(), slots);
}

void SkinColor::Paint(const MaterialPtr& color) {
    for (const Slot& slot : slots) {
        // Tints the look recorded by Collect, not the material now on the renderer, so repainting
        // replaces the last colour instead of multiplying into it.
        if (MeshRenderer* renderer = slot.renderer) renderer->materials[slot.part] = Tint(slot.look, color);
    }
}

void SkinColor::OnCloned(const CloneMap& clones) {
    // Copied slots still point at the original's renderers; without relinking, painting the clone
    // would colour the original.
    for (Slot& slot : slots) clones.Relink(slot.renderer);
}

void PaintSkin(MeshRenderer& skin, const MaterialPtr& color) {
    if (auto* authored = skin.gameObject()->GetComponent<SkinColor>(); authored && !authored->slots.empty()) {
        authored->Paint(color);
    } else {
        // With no slots to tint, the colour material itself replaces the skin's.
        skin.SetMaterial(color);
    }
}

}  // namespace game
