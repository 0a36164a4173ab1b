/*
 * Registers the group with its element while enabled, so that tree walks find it without searching
 * components.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

// One non-interactable group on the way up decides; an interactable one nested inside cannot undo
// it.
bool CanvasGroup::AllowsInteraction(Transform* element) {
    for (; element; element = element->parent()) {
        const RectTransform* rect = element->AsRect();
        if (rect && rect->group() && !rect->group()->interactable) return false;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    if (RectTransform* rect = transform()->AsRect()) rect->attached_.group = this;
}

void CanvasGroup::OnDisable() {
    if (RectTransform* rect = transform()->AsRect()) rect->attached_.group = nullptr;
}

}  // namespace engine
