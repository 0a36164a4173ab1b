/*
 * Lets a click through to Activate only while the control, its object and CanvasGroup allow
 * interaction.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::OnPointerClick() {
    if (IsInteractable()) Activate();
}

}  // namespace engine
