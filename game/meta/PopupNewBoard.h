#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Presents a board skin just won, already the player's, and offers to put it on.
class PopupNewBoard : public Component {
public:
    Ref<RectTransform> Popup;
    Ref<engine::Image> Image;
    Ref<GameObject> EquipButton, RVEquipButton;
    /// Names the board skin; may be unset.
    Ref<engine::Text> SkinName;

    /// An index beyond the board skins shows the nearest one. `callback` runs at every hiding.
    void Show(int index, Action callback);
    void Hide();
    void OnEquipClicked();
    void OnRVEquipClicked();
    void RVEquipDone(bool success);

    int shownIndex() const { return _index; }

private:
    int _index = 0;
    Action _callback;
};

}  // namespace game
