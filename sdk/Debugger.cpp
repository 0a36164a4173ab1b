#include "sdk/Debugger.h"

#include "sdk/Overlay.h"

namespace sdk {

engine::Canvas* Debugger::canvas() {
    static engine::Ref<engine::Canvas> instance;
    if (!instance) {
        engine::GameObject* object = CreateOverlay("Debugger", engine::kBlack.WithAlpha(0.8f))->gameObject();
        object->SetActive(false);
        instance = object->GetComponent<engine::Canvas>();
    }
    return instance;
}

void Debugger::SetPanelVisible(bool visible) {
    if (canvas()->gameObject()->activeSelf() == visible) return;
    canvas()->gameObject()->SetActive(visible);
    panelVisibilityChanged.Invoke(visible);
}

}  // namespace sdk
