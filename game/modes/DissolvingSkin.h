#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Lets a cube skin dissolve as a whole, every surface of it whether its colour slot or not, and come back
/// solid with its own surfaces. The dissolving surfaces are copies of the skin's own, one set per skin, so
/// that each block can be at its own stage; a solid skin shares its surfaces with every cube of its colour.
class DissolvingSkin {
public:
    /// Remembers how the skin was made, once it is built: its surfaces and their authored looks.
    void Take(MeshRenderer& skin);
    /// Painted with `color` as `PaintSkin` paints, then every surface dissolved to `value` (see
    /// `Material::Shading::Dissolve`). Dissolving surfaces cast no shadow.
    void Dissolve(const MaterialPtr& color, float value);
    void SetValue(float value);
    float value() const { return value_; }
    bool dissolving() const { return !dissolving_.empty(); }
    /// Back to its own surfaces, painted with `color`.
    void Solid(const MaterialPtr& color);

private:
    struct Surface {
        Ref<MeshRenderer> renderer;
        std::size_t part = 0;
        MaterialPtr authored;
    };
    void Restore();

    Ref<MeshRenderer> skin_;
    std::vector<Surface> surfaces_;
    std::vector<MaterialPtr> dissolving_;
    float value_ = 0;
};

}  // namespace game
