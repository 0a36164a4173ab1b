#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "game/Prelude.h"

namespace game {

class CalmoraElementButton;

/// One colour variant of a decoration element: an object under the element.
class Calmora3DSkin : public Component {
public:
    /// On the colour buttons and the unlock popup.
    Sprite Icon;
};

/// One decoration element of the paint scene. Its index in the scene's list is its id in storage.
class Calmora3DElement : public Component {
public:
    /// Its name; its text key is "Calmora." and the title.
    std::string Title;
    /// The paint it takes to unlock.
    int Cost = 1;
    /// Colour 0 first.
    std::vector<Ref<Calmora3DSkin>> Colors;
    /// Its look while it is locked, if it has one.
    Ref<GameObject> DefaultObject;
    Ref<CalmoraElementButton> Button;
    int Index = 0;

    /// Shows what the element is, from storage: its chosen colour once unlocked, else its locked look, and
    /// its button while it is on offer.
    void Init(bool available, int index, CalmoraElementButton* button);
    /// An element that has come on offer gets its button; one on offer already keeps it.
    void RefreshAvailability(bool available);
    /// Shows exactly that colour, and no longer the locked look.
    void SetColor(int index);

    bool IsUnlocked() const;
    int ColorCount() const { return static_cast<int>(Colors.size()); }
    bool HasDefault() const { return static_cast<bool>(DefaultObject); }
    std::string TitleKey() const { return "Calmora." + Title; }
    /// The picture of a colour, plain white for one it lacks.
    Sprite IconOf(int color) const;

private:
    void HideColors();
};

}  // namespace game
