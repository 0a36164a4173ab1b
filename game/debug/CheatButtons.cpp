/*
 * Handlers for single-press debug cheats, which change saved progress, switch an object on and off
 * or load the scene again. Those that need a scene object, the root or the cheats manager do
 * nothing when it is absent.
 */
#include "game/debug/CheatButtons.h"

#include "engine/store/Prefs.h"
#include "game/debug/CheatsManager.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraSave.h"
#include "game/root/R.h"
#include "game/root/U.h"

namespace game {

void PaintsResetHandler::ResetPaint() {
    const Calmora3DHandler* handler = Calmora3DHandler::Instance();
    if (!handler) return;
    // The saved keys are numbered by element, and the loaded handler tells how many there are.
    for (int index = 0; index < std::ssize(handler->Elements); ++index) {
        Prefs::DeleteKey(CalmoraSave::UnlockedKey(index));
        Prefs::DeleteKey(CalmoraSave::RVUnlockedKey(index));
        Prefs::DeleteKey(CalmoraSave::SelectedColorKey(index));
    }
    CalmoraSave::SetTutorialDone(false);
}

void BoardSkinCheatHandler::UnlockFirstLockedBoardSkin() {
    if (!R::get) return;
    const std::vector<int> locked = R::get->m_BoardSkinSave.GetLockedSkinIndexes();
    if (locked.empty()) return;
    // Picks by value, not by position: locked skins 7, 4 and 9 unlock 4.
    R::get->m_BoardSkinSave.UnlockSkin(*std::ranges::min_element(locked));
    if (CheatsManager* manager = CheatsManager::Instance()) manager->Reload();
}

void FPSButton::Awake() {
    SetActive(OffIcon.get(), true);
    SetActive(OnIcon.get(), false);
}

void FPSButton::ToggleValueChanged() {
    _isAvailable = !_isAvailable;
    // Made at the first switch-on and kept, so later presses only show or hide the same object.
    if (_isAvailable && !_instanciatedPrefab && FPSPrefab) _instanciatedPrefab = Instantiate(FPSPrefab);
    SetActive(_instanciatedPrefab.get(), _isAvailable);
    SetActive(OnIcon.get(), _isAvailable);
    SetActive(OffIcon.get(), !_isAvailable);
}

void ReloadCheat::Reload() {
    if (CheatsManager* manager = CheatsManager::Instance()) manager->Reload();
}

}  // namespace game
