#include "game/root/SaveProblemNotice.h"

#include "engine/store/Prefs.h"

namespace game {

void SaveProblemNotice::Update() {
    if (shown_ || Prefs::CanSave()) return;
    // The cause and the file are in the log already; the player gets the consequence.
    shown_ = true;
    screen->SetActive(true);
}

void SaveProblemNotice::Hide() {
    screen->SetActive(false);
}

}  // namespace game
