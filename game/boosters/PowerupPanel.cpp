/*
 * Makes a button for each slot the booster manager holds, then shows on them whether a slot is
 * locked, empty, stocked or selected. `Init` sizes the row from the manager's `listPowerups`, so
 * the manager's own `Init` has to run first. After that the manager calls in with each change of
 * stock or used slot, while the panel reads the manager's lists again whenever it needs the kind
 * or the current slot. A slot number is also the index into `listButtons`.
 */
#include "game/boosters/PowerupPanel.h"

#include "engine/tween/TransformTweens.h"
#include "game/boosters/PowerupManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {
namespace {

constexpr float kSelectedPopSeconds = 0.3f;
constexpr float kSelectedFromScale = 0.7f;

// Dereferences without a check, so the functions below that use it need a root with a booster
// manager in place.
PowerupManager& manager() {
    return *R::get->powerupManager;
}

}  // namespace

void PowerupPanel::Init() {
    const R& root = *R::get;
    const GameSettings& settings = *root.settings;
    const BoosterUnlocks unlocks{settings.firstLevelWithPowerups, settings.unlockPowerupSlotEveryXLevel};
    // The list is emptied before the old buttons are destroyed, so a second `Init` starts from
    // none and adds no duplicates.
    for (PowerupButton* old : std::exchange(listButtons, {})) {
        if (old) Destroy(old->gameObject());
    }
    // As many as the booster manager has slots: in the permanent mode always its three.
    const int slots = static_cast<int>(manager().listPowerups.size());
    for (int slot = 0; slot < slots; ++slot) {
        GameObject* made = Instantiate(buttonTemplate, buttonHolder);
        auto* button = made ? made->GetComponent<PowerupButton>() : nullptr;
        if (!button) {
            // An empty list is what the manager's `BuiltPanel` takes for a panel not made, so one
            // failed button turns its updates off for the whole row.
            Log::Error("The booster panel's button template makes no booster button");
            listButtons.clear();
            return;
        }
        button->Init(slot, 0);
        RectTransform* place = made->transform()->AsRect();
        place->anchoredPosition = {SlotButtonX(slot, slots), 0};
        place->localScale = Vec3(1);
        listButtons.push_back(button);
    }

    // `SlotUnlockLevel` gives a level only while the slot is still locked. Such a button skips the
    // video offer below.
    for (PowerupButton* button : listButtons) {
        if (const std::optional<int> level = SlotUnlockLevel(button->ID, root.lastLevelFinished, unlocks)) {
            button->SetLocked(*level);
            continue;
        }
        button->SetUnlocked();
        // The mode has to be tested first: the classic mode leaves `listPowerupsAmount` empty, and
        // the index would run past its end. With stocks 3, 0, 0 and no slot locked, buttons 1 and
        // 2 both offer a video.
        if (manager().IsPermanent() && manager().listPowerupsAmount[button->ID] == 0) button->SetOnVideo();
    }

    HideSelectedPanel();
    manager().CheckPowerupCompatibility();
    if (!manager().IsPermanent()) SetVideoButtonOnFirstEmpty();
    HideSelectColorPanel();
}

// At most one button carries the offer. If the unlocked slots hold a bomb, nothing and nothing,
// the second gets the video and the third has its own hidden, so filling a slot and calling this
// again moves the offer along.
void PowerupPanel::SetVideoButtonOnFirstEmpty() {
    bool offered = false;
    for (PowerupButton* button : listButtons) {
        if (button->isLocked) continue;
        const bool empty = manager().listPowerups[button->ID].type == PowerupType::Empty;
        if (empty && !offered) {
            button->SetOnVideo();
            offered = true;
        } else {
            button->HideVideo();
        }
    }
}

void PowerupPanel::Shake() {
    for (PowerupButton* button : listButtons) {
        if (!button->isLocked) button->Shake();
    }
}

void PowerupPanel::ClearButton(int buttonID) {
    if (HasButton(buttonID)) listButtons[buttonID]->Clear();
}

void PowerupPanel::UpdateButtonAmount(int id, int amount, float delay) {
    if (!HasButton(id)) return;
    // Without a delay the number changes within this call and no sequence is started.
    if (delay <= 0) return listButtons[id]->UpdateAmount(amount);
    StartSequence(AnimUpdateAmount(id, amount, delay));
}

Sequence PowerupPanel::AnimUpdateAmount(int id, int amount, float delay) {
    co_await Wait(delay);
    // Asked again because `Init` may have replaced or emptied the list during the wait.
    if (HasButton(id)) listButtons[id]->UpdateAmount(amount);
}

void PowerupPanel::UpdateAllButtonsAmount() {
    if (!manager().IsPermanent()) return;
    for (int slot = 0; slot < kPermanentSlots; ++slot) {
        // The stock list can be shorter than the number of permanent slots, as it is before the
        // manager has been initialised.
        if (slot < std::ssize(manager().listPowerupsAmount))
            UpdateButtonAmount(slot, manager().listPowerupsAmount[slot], 0);
    }
}

void PowerupPanel::ShowSelectedPanel() {
    const int slot = manager().currentPowerupID;
    // Button 0 is needed as well as the selected one, since the picture is looked up on it.
    if (!HasButton(slot) || !HasButton(0)) return;
    const PowerupType type = manager().listPowerups[slot].type;
    // Extra moves and an empty slot have no aiming to describe, so the panel stays as it was.
    if (type == PowerupType::MovesUp || type == PowerupType::Empty) return;

    if (iconSelected) {
        const std::string key = listButtons[slot]->SlotIconKey();
        if (const Sprite* picture = listButtons[0]->IconOf(key)) iconSelected->sprite = *picture;
    }
    // Looked up with `find`, as indexing the map would add an entry for a missing kind. Such a
    // kind leaves the earlier text standing.
    const auto description = manager().dicoPowerupDescs.find(type);
    if (textDescSelected && description != manager().dicoPowerupDescs.end())
        textDescSelected->text = Localization::GetTranslation("Powerup." + description->second);
    SetActive(selectedPanel, true);
    PopIn(selectedPanel, kSelectedPopSeconds, kSelectedFromScale);
}

void PowerupPanel::HideSelectedPanel() {
    SetActive(selectedPanel, false);
}

void PowerupPanel::ClickCancelPowerup() {
    manager().CancelCurrentPowerup();
    HideSelectedPanel();
}

void PowerupPanel::HideSelectColorPanel() {
    SetActive(selectColorPanel, false);
}

}  // namespace game
