#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows the 3D objects below its element inside the element's rectangle, in the element's place among
/// the UI: the way a screen shows a model. Their transforms are in the element's units, x to the right,
/// y up and z away from the eye, seen without perspective. They belong to `kLayer`, which the 3D view
/// leaves out.
class ModelView : public Graphic {
public:
    static constexpr int kLayer = 5;

    struct Part {
        const MeshRenderer* renderer;
        /// From the mesh's own space to the element's.
        Mat4 matrix;
    };

    ModelView() { raycastTarget = false; }

    /// Puts an object and everything below it on `layer`.
    static void SetLayer(GameObject& object, int layer = kLayer);
    /// The meshes that are on show below the element.
    std::vector<Part> Parts() const;
    void AddLook(Digest& digest) const override {
        Graphic::AddLook(digest);
        for (const Part& part : Parts()) {
            digest << part.matrix;
            part.renderer->AddLook(digest);
        }
    }
};

}  // namespace engine
