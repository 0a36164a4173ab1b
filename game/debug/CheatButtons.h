#pragma once

#include "game/Prelude.h"

namespace game {

// The cheat widgets that do one thing when pressed.

/// Takes the paint mode back to its start: no element bought, no colour, the tutorial to come. The paint
/// owned stays.
class PaintsResetHandler : public Component {
public:
    /// Only where the paint scene is loaded.
    void ResetPaint();
};

class BoardSkinCheatHandler : public Component {
public:
    /// The lowest board skin not owned yet, then the scene again to show it; nothing when all are owned.
    void UnlockFirstLockedBoardSkin();
};

/// Switches a frame counter on and off.
class FPSButton : public Component {
public:
    /// Makes the counter.
    Prefab FPSPrefab;
    Ref<GameObject> OnIcon, OffIcon;

    void ToggleValueChanged();

    bool isOn() const { return _isAvailable; }

protected:
    void Awake() override;

private:
    Ref<GameObject> _instanciatedPrefab;
    bool _isAvailable = false;
};

class ReloadCheat : public Component {
public:
    void Reload();
};

}  // namespace game
