/*
 * Runs the paint screen: Init() pairs each element with a button, and Show() and Hide() open and
 * close the screen and tell the manager's listeners. A tap on a button leads to the purchase popup
 * or the colour menu, and a purchase comes back through Unlock(), which goes straight on to the
 * colour choice. The element buttons share one canvas group, hidden while a popup or menu is up
 * and shown again when it closes.
 */
#include "game/modes/CalmoraScreen.h"

#include "engine/platform/Screen.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraElementButton.h"
#include "game/modes/CalmoraManager.h"
#include "game/modes/CalmoraPopupMenu.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraSelectionMenu.h"
#include "game/modes/CalmoraTutorialPopup.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/screens/MainMenu.h"

namespace game {

CalmoraScreen* CalmoraScreen::OfTheMenu() {
    return R::get && R::get->mainMenu ? R::get->mainMenu->calmoraScreen.get() : nullptr;
}

void CalmoraScreen::Init() {
    Calmora3DHandler* handler = Calmora3DHandler::Instance();
    if (!handler || !ElementsGroup || !ElementButtonPrefab) return;
    const std::vector<bool> available = handler->Availability();
    for (int index = 0; index < std::ssize(handler->Elements); ++index) {
        Calmora3DElement* element = handler->Elements[index].get();
        GameObject* made = Instantiate(ElementButtonPrefab, ElementsGroup->transform());
        auto* button = made ? made->GetComponent<CalmoraElementButton>() : nullptr;
        // Skipped elements still use up their index, so `available`, the handler's list and the
        // saved keys stay in step.
        if (!element || !button) continue;
        buttons_.push_back(button);
        // The element learns its index and button first, because the button's own Init() asks it
        // whether it is unlocked.
        element->Init(available[index], index, button);
        button->Init(element);
    }
    PlaceButtons();
    // Positions depend on the screen's size, so they are worked out again whenever it changes.
    Screen::resized.Add(this, [this] { PlaceButtons(); });
}

void CalmoraScreen::PlaceButtons() {
    const CalmoraManager* manager = CalmoraManager::Instance();
    const Camera* camera = manager ? manager->m_Calmora3DHandlerCamera.get() : nullptr;
    if (!camera) return;
    const Vec2 group = ElementsGroup->transform()->AsRect()->rect().size;
    const Vec2 screen = Screen::size();
    for (const Ref<CalmoraElementButton>& button : buttons_) {
        const Calmora3DElement* element = button ? button->element() : nullptr;
        if (!element) continue;
        const Vec3 seen = camera->WorldToScreenPoint(element->transform()->position());
        // Scales screen pixels to the group's size, then moves the origin from the corner to the
        // middle. On a 1000x2000 screen with a 500x1000 group, a point at (750, 500) becomes (375,
        // 250), then (125, -250).
        button->transform()->AsRect()->anchoredPosition = Vec2(seen) * group / screen - group / 2.0f;
    }
}

void CalmoraScreen::Show() {
    if (!RemoteConfigLoader::CalmoraConfig.IsEnabled) return;
    gameObject()->SetActive(true);
    if (CalmoraManager* manager = CalmoraManager::Instance()) manager->OnCalmoraStart.Invoke();
    // Both are closed on opening, so nothing left up from the last visit covers the buttons.
    SetActive(PopupMenu.get(), false);
    SetActive(SelectionMenu.get(), false);
    if (CalmoraSave::TutorialDone() || !TutorialPopup) {
        SetActive(TutorialPopup.get(), false);
        SetGroupAlpha(true);
        return;
    }
    // The buttons stay hidden until the tutorial popup calls back, which it does once its gift has
    // been paid out.
    SetGroupAlpha(false);
    TutorialPopup->Show([screen = Ref(this)] {
        if (screen) screen->SetGroupAlpha(true);
    });
}

void CalmoraScreen::Hide() {
    if (CalmoraManager* manager = CalmoraManager::Instance()) manager->OnCalmoraEnded.Invoke();
    gameObject()->SetActive(false);
}

void CalmoraScreen::OpenUnlockScreen(Calmora3DElement* element) {
    SetGroupAlpha(false);
    if (PopupMenu) PopupMenu->Show(element);
}

void CalmoraScreen::OpenSelectScreen(Calmora3DElement* element, bool forceSelection) {
    SetGroupAlpha(false);
    if (SelectionMenu) SelectionMenu->Show(element, forceSelection);
    // Needed after a purchase, when the popup is still up as the colour choice opens.
    SetActive(PopupMenu.get(), false);
}

void CalmoraScreen::Unlock(Calmora3DElement* element) {
    if (Calmora3DHandler* handler = Calmora3DHandler::Instance()) {
        // Asked for anew after the purchase was stored, as one purchase can bring further elements
        // on offer. The caller must therefore save it before calling Unlock().
        const std::vector<bool> available = handler->Availability();
        for (int index = 0; index < std::ssize(handler->Elements); ++index) {
            if (handler->Elements[index]) handler->Elements[index]->RefreshAvailability(available[index]);
        }
    }
    OpenSelectScreen(element, true);
    OnElementUnlock.Invoke();
}

void CalmoraScreen::OnSelection(Calmora3DElement* element) {
    if (FX && element->Button) {
        FX->transform()->SetPosition(element->Button->transform()->position());
        // Switched on again, the sparks burst anew.
        FX->SetActive(false);
        FX->SetActive(true);
    }
    // The colour comes from the save, so it must be stored before this call.
    element->SetColor(CalmoraSave::GetSelectedColor(element->Index));
}

void CalmoraScreen::SetGroupAlpha(bool enable) {
    if (!ElementsGroup) return;
    ElementsGroup->alpha = enable ? 1.0f : 0.0f;
    // Alpha alone would leave unseen buttons catching taps, so input goes on and off with it.
    ElementsGroup->interactable = ElementsGroup->blocksRaycasts = enable;
}

// Only the purchase popup answers a background tap; an open colour choice stays until it is
// confirmed.
void CalmoraScreen::OnBGClicked() {
    // The popup goes with the tap, as its own close would take it, so that the buttons come back to a clear
    // screen.
    if (PopupMenu && PopupMenu->gameObject()->activeSelf()) PopupMenu->Hide();
}

void CalmoraScreen::OnPlayClicked() {
    if (R::get && R::get->mainMenu) R::get->mainMenu->StartSort();
}

}  // namespace game
