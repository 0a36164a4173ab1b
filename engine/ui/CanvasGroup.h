#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Settings that hold for an element and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When off, controls still catch the pointer but do not react.
    bool interactable = true;
    /// When off, the pointer passes through to whatever is behind.
    bool blocksRaycasts = true;

    static bool AllowsInteraction(Transform* element);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
