#include "game/meta/NewLifePopup.h"

namespace game {

void NewLifePopup::Show(const std::string& message, bool isKey) {
    FullscreenPopup::Show(message, isKey);
    // A second show starts the wait again rather than cutting it short.
    hideLater_.Stop();
    hideLater_ = StartSequence(AnimHideLater());
}

Sequence NewLifePopup::AnimHideLater() {
    co_await Wait(kShownSeconds);
    if (isActiveAndEnabled()) Hide(true);
}

}  // namespace game
