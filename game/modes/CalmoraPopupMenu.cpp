#include "game/modes/CalmoraPopupMenu.h"

#include "engine/store/Prefs.h"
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
    if (element->Button) PlaceBeside(element->Button->transform()->AsRect()->anchoredPosition);
    gameObject()->SetActive(true);
}

void CalmoraPopupMenu::PlaceBeside(Vec2 at) {
    RectTransform* card = transform()->AsRect();
    const RectTransform* screen = card->parent() ? card->parent()->AsRect() : nullptr;
    // Near its element, but whole on the screen: an element by the edge would push the card off it.
    const Vec2 room =
        screen ? glm::max((screen->rect().size - card->rect().size) / 2.0f - kEdgeMargin, Vec2(0)) : Vec2(0);
    const Vec2 low = glm::max(Vec2(kMinX, kMinY), -room);
    const Vec2 high = glm::max(glm::min(Vec2(kMaxX, kMaxY), room), low);
    card->anchoredPosition = glm::clamp(at, low, high);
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
    // The paint and the element change hands at once, whatever ends the game between them.
    Prefs::Together([&] {
        CalmoraSave::SetPaintCollected(CalmoraSave::PaintCollected() - element->Cost);
        CalmoraSave::SetUnlocked(element->Index);
    });
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->Unlock(element);
    gameObject()->SetActive(false);
    HapticManager::Play(HapticForce::Medium);
}

void CalmoraPopupMenu::OnPlayClicked() {
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->OnPlayClicked();
}

}  // namespace game
