/*
 * Switches one decoration element between its locked look and its colours. Init starts with the
 * colours hidden and reads from CalmoraSave whether the element is unlocked and which colour was
 * chosen; SetColor then shows that colour alone.
 */
#include "game/modes/Calmora3DElement.h"

#include "game/modes/CalmoraElementButton.h"
#include "game/modes/CalmoraSave.h"
#include "game/root/U.h"
#include "game/rules/PaintRules.h"

namespace game {

void Calmora3DElement::Init(bool available, int index, CalmoraElementButton* button) {
    Button = button;
    Index = index;
    HideColors();
    if (!Colors.empty() && available) {
        SetActive(button, true);
        // The stored colour is clamped to the colours this element has, and the return skips the
        // locked look below.
        if (IsUnlocked()) return SetColor(ClampColor(CalmoraSave::GetSelectedColor(Index), ColorCount()));
    } else {
        SetActive(button, false);
    }
    // Reached by an element that is locked, not available or without colours.
    SetActive(DefaultObject.get(), true);
}

void Calmora3DElement::RefreshAvailability(bool available) {
    if (!available || !Button) return;
    SetActive(Button.get(), true);
    // The button is set up again with this element.
    Button->Init(this);
}

void Calmora3DElement::SetColor(int index) {
    for (int color = 0; color < ColorCount(); ++color) SetActive(Colors[color].get(), color == index);
    // Left standing, the scaffold of a locked look would show through the finished element.
    SetActive(DefaultObject.get(), false);
}

bool Calmora3DElement::IsUnlocked() const {
    return CalmoraSave::GetUnlocked(Index);
}

Sprite Calmora3DElement::IconOf(int color) const {
    return color >= 0 && color < ColorCount() && Colors[color] ? Colors[color]->Icon : Sprite{};
}

void Calmora3DElement::HideColors() {
    for (const Ref<Calmora3DSkin>& color : Colors) SetActive(color.get(), false);
}

}  // namespace game
