/*
 * Builds a hidden debug panel on first use and switches it on and off. The other methods go
 * through canvas(), so even asking whether the panel is visible creates it. The active state of
 * the canvas object is the only record of visibility.
 */
#include "sdk/Debugger.h"

#include "engine/ui/GridLayout.h"
#include "sdk/Overlay.h"

namespace sdk {

using namespace engine;

namespace {

constexpr float kRowSpacing = 24;
constexpr Color kAccessButtonColor = Color::Rgb(0x5A5E8C);

void AddPanel(RectTransform* overlay) {
    RectTransform* panel = AddLayer(overlay, "Panel")->Stretch({60, 140});
    auto* column = panel->gameObject()->AddComponent<GridLayout>();
    column->cellSize = Debugger::kRowSize;
    column->spacing = {0, kRowSpacing};
    column->constraint = GridLayout::Constraint::FixedColumnCount;
    column->constraintCount = 1;
    column->childAlignment = anchor::kTop;
    RectTransform* access = AddElement(panel, Debugger::kAccessButtonName, {0, 0}, Debugger::kRowSize);
    AddOverlayButton(access, "Close", kAccessButtonColor, [] { Debugger::SetPanelVisible(false); });
}

}  // namespace

Canvas* Debugger::canvas() {
    static Ref<Canvas> instance;
    // Checked on each call rather than built in the static's initializer, so an empty reference
    // leads to a new canvas.
    if (!instance) {
        RectTransform* overlay = CreateOverlay(kCanvasName, kBlack.WithAlpha(0.8f));
        AddPanel(overlay);
        overlay->gameObject()->SetActive(false);
        instance = overlay->gameObject()->GetComponent<Canvas>();
    }
    return instance;
}

bool Debugger::IsPanelVisible() {
    return canvas()->gameObject()->activeSelf();
}

void Debugger::SetPanelVisible(bool visible) {
    // Asking for the state it already has ends here, so listeners hear of changes only.
    if (IsPanelVisible() == visible) return;
    canvas()->gameObject()->SetActive(visible);
    panelVisibilityChanged.Invoke(visible);
}

}  // namespace sdk
