#pragma once

#include "game/Prelude.h"

namespace game {

/// Presents a newly earned cube skin. No scene has one yet.
class InGameSkinUnlockPopup : public Component {
public:
    /// `onClosed` may be empty.
    virtual void OpenSkinUnlockedPopUp(int index, Action onClosed) = 0;
    virtual void HideSkinUnlockedPopup() = 0;
};

}  // namespace game
