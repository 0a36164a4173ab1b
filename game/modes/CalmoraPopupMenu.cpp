#include "game/modes/CalmoraPopupMenu.h"

#include "game/modes/Calmora3DElement.h"
#include "game/modes/CalmoraElementButton.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/root/HapticManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {

void CalmoraPopupMenu::Show(Calmora3DElement* element) {
    _currentElement = element;
    if (Img) Img->sprite = element->IconOf(0);
    if (Title) Title->text = Localization::GetTranslation(element->TitleKey());
    if (PriceText) PriceText->text = std::to_string(element->Cost);
    // The words first, then the number: the number is no part of the text's key.
    if (Level && R::get)
        Level->text = Localization::GetTranslation("Generic.Level") + std::to_string(R::get->CurrentLevel());
    SetActive(LevelDock.get(), false);
    if (element->Button) {
        const Vec2 at = element->Button->transform()->AsRect()->anchoredPosition;
        transform()->AsRect()->anchoredPosition = {std::clamp(at.x, kMinX, kMaxX),
                                                   std::clamp(at.y, kMinY, kMaxY)};
    }
    gameObject()->SetActive(true);
}

void CalmoraPopupMenu::Hide() {
    gameObject()->SetActive(false);
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->SetGroupAlpha(true);
}

void CalmoraPopupMenu::OnButtonClicked() {
    Calmora3DElement* element = _currentElement.get();
    // A second tap on the way out must not buy it twice.
    if (!element || element->IsUnlocked()) return;
    if (element->Cost > CalmoraSave::PaintCollected()) return SetActive(LevelDock.get(), true);
    CalmoraSave::SetPaintCollected(CalmoraSave::PaintCollected() - element->Cost);
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->Unlock(element);
    gameObject()->SetActive(false);
    HapticManager::Play(HapticForce::Medium);
}

void CalmoraPopupMenu::OnPlayClicked() {
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->OnPlayClicked();
}

}  // namespace game
