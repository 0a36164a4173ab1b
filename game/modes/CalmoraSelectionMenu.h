#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"
#include "game/rules/PaintRules.h"

namespace game {

class Calmora3DElement;

/// The colour choice of an unlocked element: a button per colour, the chosen one raised and outlined.
/// Colour 2 takes a video, once per element.
class CalmoraSelectionMenu : public Component {
public:
    /// One per colour slot.
    std::vector<Ref<Button>> Buttons;
    std::vector<Ref<Image>> Icons;
    std::vector<Ref<GameObject>> SelectionOutline;
    Ref<GameObject> ConfirmButton;
    /// Over colour 2 until its video was watched.
    Ref<GameObject> RVIcon;
    /// From the middle of one colour to the next along the row.
    float SlotSpacing = 300;

    /// `forceSelection` right after a purchase: the choice stays until a colour is picked.
    void Show(Calmora3DElement* element, bool forceSelection);
    void OnColorClicked(int index);
    void OnRVDone(bool success);
    void OnConfirmClicked();

    static constexpr char kUnlockColorPlacement[] = "UnlockColor";
    static constexpr int kVideoColor = 2;
    /// How far the chosen colour stands up.
    static constexpr float kRaisedHeight = 50;
    static constexpr float kRaiseSeconds = 0.3f;

private:
    /// The colours that can be seen stand side by side, centred, whichever slot is hidden.
    void PlaceSlots(const std::vector<ColorSlot>& slots);
    void Raise(int slot, bool raised, bool animate);

    Ref<Calmora3DElement> _element;
    bool waitingForVideo_ = false;
};

}  // namespace game
