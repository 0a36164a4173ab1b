#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// A surface of an authored skin that takes the cube's colour: its author named it "Color", or
/// "Color." followed by a word of their own, for a second shade.
bool IsColorSlot(const Material& material);

/// The colour slots of an authored skin, with the looks their author gave them. Painting multiplies each
/// look's colour by the cube's colour; its smoothness, glow, translucency and picture stay.
class SkinColor : public Component {
public:
    struct Slot {
        Ref<MeshRenderer> renderer;
        std::size_t part = 0;
        MaterialPtr look;
    };
    std::vector<Slot> slots;

    /// The slots of every mesh from this object down.
    void Collect();
    void Paint(const MaterialPtr& color);

protected:
    void OnCloned(const CloneMap& clones) override;
};

/// Gives a skin the colour of `color`: on an authored skin through its colour slots, on a built-in one
/// as its material.
void PaintSkin(MeshRenderer& skin, const MaterialPtr& color);

}  // namespace game
