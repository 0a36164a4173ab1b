/*
 * Gathers the meshes below a UI element in a depth-first walk that carries down the matrix from
 * each node's space to the element's.
 */
#include "engine/ui/ModelView.h"

namespace engine {
namespace {

void Collect(const Transform& node, const Mat4& toView, std::vector<ModelView::Part>& parts) {
    const GameObject& object = *node.gameObject();
    // An inactive object hides its whole subtree, while a disabled renderer below drops just its
    // own mesh.
    if (!object.activeSelf()) return;
    const Mat4 matrix = toView * ComposeMatrix(node.localPosition(), node.localRotation, node.localScale);
    if (const auto* renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->enabled())
        parts.push_back({renderer, matrix});
    for (const Transform* child : node.children()) Collect(*child, matrix, parts);
}

}  // namespace

void ModelView::SetLayer(GameObject& object, int layer) {
    object.layer = layer;
    for (const Transform* child : object.transform()->children()) SetLayer(*child->gameObject(), layer);
}

std::vector<ModelView::Part> ModelView::Parts() const {
    std::vector<Part> parts;
    // Elements below this one are UI of their own, drawn in their turn.
    for (Transform* child : transform()->children()) {
        // The walk starts from identity, so the element's own transform stays out of the matrices.
        if (!child->AsRect()) Collect(*child, Mat4(1), parts);
    }
    return parts;
}

}  // namespace engine
