#include "game/root/SaveProblemNotice.h"

#include "engine/store/Prefs.h"

namespace game {

void SaveProblemNotice::Update() {
    // The cause and the file are in the log already; the player gets the consequence, one notice at a time.
    if (!damagedShown_ && damagedScreen && !Prefs::SetAside().empty()) {
        damagedShown_ = true;
        damagedScreen->SetActive(true);
    }
    if (damagedScreen && damagedScreen->activeSelf()) return;
    if (shown_ || Prefs::CanSave()) return;
    shown_ = true;
    screen->SetActive(true);
}

void SaveProblemNotice::Hide() {
    screen->SetActive(false);
}

void SaveProblemNotice::HideDamaged() {
    damagedScreen->SetActive(false);
}

}  // namespace game
