/*
 * Lets the player pick a colour for one element. Show() lays out the slots from the stored colour
 * and the rules in PaintRules, and OnColorClicked() lays them out again, saves the pick and has
 * CalmoraScreen apply it. The video colour takes a detour: the first tap asks for a video, and
 * OnRVDone() repeats the pick once it is paid for. OnConfirmClicked() closes the menu and brings
 * the element buttons back.
 */
#include "game/modes/CalmoraSelectionMenu.h"

#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/modes/Calmora3DElement.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/root/HapticManager.h"
#include "game/root/U.h"
#include "game/rules/PaintRules.h"
#include "sdk/Brindlecore.h"

namespace game {

void CalmoraSelectionMenu::Show(Calmora3DElement* element, bool forceSelection) {
    _element = element;
    SetActive(ConfirmButton.get(),
              ConfirmShown(forceSelection, element->ColorCount(), element->HasDefault()));
    const int stored = CalmoraSave::GetSelectedColor(element->Index);
    // Built for Buttons.size() slots, so the loop can index it by button. Icons and
    // SelectionOutline may be shorter and are checked on their own.
    const std::vector<ColorSlot> slots = ColorSlots(static_cast<int>(Buttons.size()), element->ColorCount(),
                                                    stored, forceSelection, element->HasDefault());
    for (int slot = 0; slot < std::ssize(Buttons); ++slot) {
        Button* button = Buttons[slot].get();
        if (!button) continue;
        // Every colour's picture, a hidden slot's too: a pick after a purchase shows every slot again.
        if (slot < std::ssize(Icons) && Icons[slot] && slot < element->ColorCount())
            Icons[slot]->sprite = element->IconOf(slot);
        SetActive(button, slots[slot].shown);
        // A hidden slot keeps its old height and outline; the next pick sets both before it
        // matters.
        if (!slots[slot].shown) continue;
        button->interactable = slots[slot].interactable;
        // Only the chosen colour rises with a tween; the others drop to 0 at once, clearing what
        // the last element left.
        Raise(slot, slots[slot].chosen, slots[slot].chosen);
        if (slot < std::ssize(SelectionOutline)) SetActive(SelectionOutline[slot].get(), slots[slot].chosen);
    }
    PlaceSlots(slots);
    SetActive(RVIcon.get(), !CalmoraSave::GetRVUnlocked(element->Index));
    gameObject()->SetActive(true);
}

void CalmoraSelectionMenu::OnColorClicked(int index) {
    Calmora3DElement* element = _element.get();
    // Slots beyond the element's own colours are ignored, so no index out of its range is ever
    // saved here.
    if (!element || index < 0 || index >= element->ColorCount()) return;
    // Nothing is saved or moved on this path; the choice stays as it was unless the video
    // succeeds.
    if (index == kVideoColor && !CalmoraSave::GetRVUnlocked(element->Index)) {
        // One request at a time: a second tap while the video is up would ask for another.
        if (std::exchange(waitingForVideo_, true)) return;
        sdk::Brindlecore::ShowRewardedVideo(
            [menu = Ref(this)](bool success) {
                if (menu) menu->OnRVDone(success);
            },
            kUnlockColorPlacement);
        return;
    }
    const std::vector<ColorSlot> slots =
        ColorSlotsAfterPick(static_cast<int>(Buttons.size()), element->ColorCount(), index);
    for (int slot = 0; slot < std::ssize(Buttons); ++slot) {
        Button* button = Buttons[slot].get();
        if (!button) continue;
        SetActive(button, slots[slot].shown);
        button->interactable = slots[slot].interactable;
        // Animated for every slot, so the former choice sinks while the new one rises.
        Raise(slot, slots[slot].chosen, true);
        if (slot < std::ssize(SelectionOutline)) SetActive(SelectionOutline[slot].get(), slots[slot].chosen);
    }
    PlaceSlots(slots);
    // Must come before OnSelection(), which reads the colour back from the save.
    CalmoraSave::SetSelectedColor(element->Index, index);
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->OnSelection(element);
    // After a purchase the button may have been held back; with a colour picked, the menu can be
    // closed.
    SetActive(ConfirmButton.get(), true);
    HapticManager::Play(HapticForce::Medium);
}

void CalmoraSelectionMenu::OnRVDone(bool success) {
    // Cleared on failure too, or the colour could not be asked for again.
    waitingForVideo_ = false;
    if (!success || !_element) return;
    // The colour that the video paid for is worn from the moment it is stored.
    Prefs::Together([this] {
        // Stored before the pick is repeated; otherwise OnColorClicked() would ask for another
        // video instead of choosing the colour.
        CalmoraSave::SetRVUnlocked(_element->Index);
        OnColorClicked(kVideoColor);
    });
    SetActive(RVIcon.get(), false);
}

void CalmoraSelectionMenu::OnConfirmClicked() {
    gameObject()->SetActive(false);
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->SetGroupAlpha(true);
}

void CalmoraSelectionMenu::PlaceSlots(const std::vector<ColorSlot>& slots) {
    const std::vector<float> places = SlotPlaces(slots, SlotSpacing);
    for (int slot = 0; slot < std::ssize(Buttons); ++slot) {
        if (Buttons[slot]) Buttons[slot]->transform()->AsRect()->anchoredPosition.x = places[slot];
    }
}

// Callers must have checked that Buttons[slot] is set. Only the height changes here; PlaceSlots()
// owns the position along the row.
void CalmoraSelectionMenu::Raise(int slot, bool raised, bool animate) {
    RectTransform* rect = Buttons[slot]->transform()->AsRect();
    // A tween still running from an earlier pick would go on overwriting the new height.
    Tweens::KillOn(rect);
    const float height = raised ? kRaisedHeight : 0;
    if (!animate) {
        rect->anchoredPosition.y = height;
        return;
    }
    Tweens::Field(rect, rect->anchoredPosition.y, height, kRaiseSeconds).SetEase(Ease::OutQuad);
}

}  // namespace game
