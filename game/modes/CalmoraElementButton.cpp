/*
 * Shows either the buy or the recolour side of an element's button, as decided in Init(), and
 * passes taps to the menu's CalmoraScreen.
 */
#include "game/modes/CalmoraElementButton.h"

#include "game/modes/Calmora3DElement.h"
#include "game/modes/CalmoraScreen.h"
#include "game/root/U.h"

namespace game {

void CalmoraElementButton::Init(Calmora3DElement* element) {
    _element = element;
    // No element counts as locked, but taps then do nothing.
    const bool unlocked = element && element->IsUnlocked();
    SetActive(UnlockButton.get(), !unlocked);
    SetActive(SelectButton.get(), unlocked);
}

void CalmoraElementButton::OnUnlock() {
    CalmoraScreen* screen = CalmoraScreen::OfTheMenu();
    if (screen && _element) screen->OpenUnlockScreen(_element.get());
}

void CalmoraElementButton::OnSelect() {
    CalmoraScreen* screen = CalmoraScreen::OfTheMenu();
    if (screen && _element) screen->OpenSelectScreen(_element.get(), false);
}

}  // namespace game
