/*
 * Builds the full-screen layer and the captioned button shared by the consent panel, the debug
 * panel and the simulated ad.
 */
#include "sdk/Overlay.h"

#include "engine/ui/Canvas.h"

namespace sdk {

using namespace engine;

RectTransform* CreateOverlay(std::string name, Color backdrop) {
    constexpr int kAboveTheGame = 30000;
    RectTransform* root = Canvas::Create(std::move(name), kAboveTheGame)->rectTransform();
    // Scene loads no longer remove it, so its creator has to hide or destroy it.
    root->gameObject()->DontDestroyOnLoad();
    AddBlocker(root, backdrop);
    return root;
}

Text* AddOverlayButton(RectTransform* element, std::string caption, Color color, Action onClick) {
    AddImage(element, {"Sprites/rounded", 40}, color);
    AddButton(element, nullptr, std::move(onClick));
    return AddText(AddLayer(element, "Caption")->Stretch({30, 10}), std::move(caption), 52);
}

}  // namespace sdk
