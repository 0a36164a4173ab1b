#pragma once

#include "game/Prelude.h"

namespace game {

class Calmora3DElement;

/// The button that stands on an element of the paint scene: it offers to buy a locked element and to
/// recolour an unlocked one.
class CalmoraElementButton : public Component {
public:
    Ref<GameObject> UnlockButton;
    Ref<GameObject> SelectButton;

    void Init(Calmora3DElement* element);
    void OnUnlock();
    void OnSelect();

    Calmora3DElement* element() const { return _element.get(); }

private:
    Ref<Calmora3DElement> _element;
};

}  // namespace game
