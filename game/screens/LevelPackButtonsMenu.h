#pragma once

#include "game/screens/UnlockPackPopup.h"

namespace game {

/// The list of level packs, page 2 of the main menu while packs are on. No scene fills it yet.
class LevelPackButtonsMenu : public Component {
public:
    /// Offers a locked pack for coins.
    Ref<UnlockPackPopup> unlockPackPopup;

    virtual void Init() {}
    virtual void Hide() { gameObject()->SetActive(false); }
};

}  // namespace game
