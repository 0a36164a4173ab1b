/*
 * Draws a booster slot for each showing and pays the gain into it at most once. `Show` clears the
 * paid mark before drawing; `GetBooster` sets it and passes the gain to the live booster manager
 * or, without one, to the stored stock.
 */
#include "game/boosters/RWBoostersPopup.h"

#include "game/board/Controller.h"
#include "game/boosters/PowerupManager.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"

namespace game {
namespace {

bool IsOnMap() {
    return R::get->mode == Mode::MAP;
}

}  // namespace

void RWBoostersPopup::Init() {
    FullscreenPopup::Init();
}

void RWBoostersPopup::Show(const std::string& _text, bool isKey) {
    FullscreenPopup::Show(_text, isKey);
    rewarded_ = false;
    if (!IsOnMap() && R::get->controls) R::get->controls->Stop();
    DecideBooster();
}

void RWBoostersPopup::Hide(bool anim) {
    FullscreenPopup::Hide(anim);
    // Undoes the stop made in `Show`, under the same condition.
    if (!IsOnMap() && R::get->controls) R::get->controls->Restart();
}

void RWBoostersPopup::DecideBooster() {
    const GameSettings& settings = *R::get->settings;
    addedBooster = DrawBoosterSlot(R::get->lastLevelFinished,
                                   {settings.firstLevelWithPowerups, settings.unlockPowerupSlotEveryXLevel});
    SetActive(bombIcon, addedBooster == 0);
    SetActive(colorIcon, addedBooster == 1);
    SetActive(movesUpIcon, addedBooster == 2);
    if (amountText) amountText->text = "x" + std::to_string(amountGained);
}

void RWBoostersPopup::GetBooster() {
    // The exchange marks the showing as paid and returns the earlier mark, so a second call before
    // the next `Show` adds nothing.
    if (std::exchange(rewarded_, true)) return;
    // Off the play scenes there are no slots, and the stock is stored as it is.
    if (PowerupManager* boosters = R::get->powerupManager)
        return boosters->AddPowerup(addedBooster, amountGained, 0);
    // `StoreStock` does not look at the mode itself, so it is tested here.
    if (RemoteConfigLoader::PermanentBoosters.IsEnabled)
        PowerupManager::StoreStock(addedBooster, amountGained);
}

}  // namespace game
