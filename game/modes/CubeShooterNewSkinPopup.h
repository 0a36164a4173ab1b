#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Offers the cube skin that the stars of this visit have earned, turning in 3D, to put on at once, after
/// a video when the shop asks for one.
class CubeShooterNewSkinPopup : public Component {
public:
    /// Scales in.
    Ref<Transform> Popup;
    /// Holds the preview, inside a model view.
    Ref<Transform> SkinGrp;
    /// Names the skin; may be unset.
    Ref<engine::Text> SkinName;
    Ref<GameObject> EquipButton, RVEquipButton, NoThanksButton, OkButton;
    Ref<engine::Text> EquipText;

    /// An index beyond the skins shows the nearest one.
    void Show(int index);
    void Hide();
    void OnEquipClicked();
    void OnRVEquipClicked();
    void RVEquipDone(bool success);

    int shownIndex() const { return _index; }

protected:
    void Awake() override;

private:
    void ShowPreview();

    int _index = 0;
};

}  // namespace game
