/*
 * Gathers the purchase buttons afresh at each Init, then sets up those that can be seen and the
 * thank-you popup.
 */
#include "game/meta/IAPShop.h"

#include "game/meta/PackPurchaseButton.h"
#include "game/root/FullscreenPopup.h"

namespace game {
namespace {

void CollectButtons(const Transform* parent, std::vector<Ref<PackPurchaseButton>>& found) {
    for (const Transform* child : parent->children()) {
        // An inactive child is skipped along with everything beneath it.
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* button = child->gameObject()->GetComponent<PackPurchaseButton>()) found.push_back(button);
        CollectButtons(child, found);
    }
}

}  // namespace

void IAPShop::Init() {
    instance = this;
    buttons.clear();
    if (buttonsParent) CollectButtons(buttonsParent.get(), buttons);
    for (const Ref<PackPurchaseButton>& button : buttons) {
        // The search tested only objects below buttonsParent; this also covers an inactive parent
        // further up.
        if (button->gameObject()->activeInHierarchy()) button->Init();
    }
    if (tyForPurchasePopup) tyForPurchasePopup->Init();
}

}  // namespace game
