/*
 * Maps the paint mode's state onto integer entries in Prefs, with fixed keys for the totals and
 * one key per element for the rest. Nothing is cached here, so each getter reads the store.
 */
#include "game/modes/CalmoraSave.h"

#include "engine/store/Prefs.h"

namespace game {

using engine::Prefs;

std::string CalmoraSave::UnlockedKey(int itemIndex) {
    // The index is part of the key, so element 3 uses "ZORVEX_PAINT_UNLOCKED3". Reordering the
    // scene's list would hand stored purchases and colours to other elements.
    return "ZORVEX_PAINT_UNLOCKED" + std::to_string(itemIndex);
}

std::string CalmoraSave::RVUnlockedKey(int itemIndex) {
    return "ZORVEX_PAINT_RV_UNLOCKED" + std::to_string(itemIndex);
}

std::string CalmoraSave::SelectedColorKey(int itemIndex) {
    return "ZORVEX_SELECTED_COLOR" + std::to_string(itemIndex);
}

int CalmoraSave::PaintCollected() {
    return Prefs::GetInt(kPaintCount);
}

void CalmoraSave::SetPaintCollected(int value) {
    Prefs::SetInt(kPaintCount, value);
    // Raised after the write, since listeners read PaintCollected() again. It also fires when the
    // value is unchanged.
    OnPaintChanged.Invoke();
}

bool CalmoraSave::GetUnlocked(int itemIndex) {
    // Exactly 1 means bought; every other value reads as locked.
    return Prefs::GetInt(UnlockedKey(itemIndex)) == 1;
}

void CalmoraSave::SetUnlocked(int itemIndex) {
    Prefs::SetInt(UnlockedKey(itemIndex), 1);
}

bool CalmoraSave::GetRVUnlocked(int itemIndex) {
    return Prefs::GetInt(RVUnlockedKey(itemIndex)) == 1;
}

void CalmoraSave::SetRVUnlocked(int itemIndex) {
    Prefs::SetInt(RVUnlockedKey(itemIndex), 1);
}

int CalmoraSave::GetSelectedColor(int itemIndex) {
    return Prefs::GetInt(SelectedColorKey(itemIndex));
}

void CalmoraSave::SetSelectedColor(int itemIndex, int value) {
    Prefs::SetInt(SelectedColorKey(itemIndex), value);
}

int CalmoraSave::LastPaintShown() {
    return Prefs::GetInt(kPaintShown);
}

void CalmoraSave::SetLastPaintShown(int value) {
    Prefs::SetInt(kPaintShown, value);
}

bool CalmoraSave::TutorialDone() {
    return Prefs::GetInt(kTutorial) == 1;
}

void CalmoraSave::SetTutorialDone(bool done) {
    Prefs::SetInt(kTutorial, done ? 1 : 0);
}

}  // namespace game
