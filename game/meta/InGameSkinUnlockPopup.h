#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Presents a cube skin just earned on the win screen, turning in 3D, and offers to put it on, after a
/// video when the shop asks for one.
class InGameSkinUnlockPopup : public Component {
public:
    Ref<Transform> PopupParent;
    /// Holds the preview, inside a model view.
    Ref<Transform> SkinGrp;
    Ref<Transform> Popup;
    Ref<GameObject> EquipButton, OkButton;
    Ref<GameObject> RVEquipButton, NoThanksButton;
    Ref<Text> EquipText;
    /// Names the skin; may be unset.
    Ref<Text> SkinName;

    /// `onClosed` may be empty. An index beyond the skins shows the nearest one.
    virtual void OpenSkinUnlockedPopUp(int index, Action onClosed);
    virtual void HideSkinUnlockedPopup();
    void OnOkClicked();
    void OnEquipClicked();
    void OnRVEquipClicked();
    void RVEquipDone(bool success);

    /// The skin on show, clamped to the skins there are.
    int shownIndex() const { return _index; }

private:
    Action _callback;
    int _index = 0;
};

}  // namespace game
