/*
 * Switches the swipe mission's button between a free look and a locked look that counts down.
 * SetOnTimer starts the countdown, Update runs it down frame by frame, and Activate ends it, so
 * the button frees itself without help from its owner.
 */
#include "game/screens/MissionButton.h"

#include "engine/core/Time.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/rules/LifeRefill.h"
#include "game/rules/MissionCooldown.h"

namespace game {

void MissionButton::Activate() {
    // With map events on, the whole object goes inactive instead of changing its look.
    if (RemoteConfigLoader::SagaMapConfig.IsEventEnabled) return gameObject()->SetActive(false);
    onTimer = false;
    SetActive(backgroundBase.get(), true);
    SetActive(backgroundLocked.get(), false);
    SetActive(backgroundLockedNoVideo.get(), false);
    SetActive(star1.get(), true);
    SetActive(star2.get(), true);
    SetActive(iconVideo.get(), false);
    SetActive(timerText.get(), false);
}

void MissionButton::SetOnTimer(int lastTime, int currentTime) {
    onTimer = true;
    // The time left is worked out once here; afterwards Update subtracts frame time and does not
    // read the clock again.
    timer = MissionTimeLeft(lastTime, currentTime, R::get->settings->cooldownTimerSwipe);
    SetActive(backgroundBase.get(), false);
    const bool video = R::CanShowRewardedVideo();
    SetActive(backgroundLocked.get(), video);
    SetActive(backgroundLockedNoVideo.get(), !video);
    SetActive(star1.get(), false);
    SetActive(star2.get(), false);
    SetActive(iconVideo.get(), true);
    SetActive(timerText.get(), true);
}

void MissionButton::Update() {
    timer -= Time::deltaTime();
    if (!onTimer) return;
    if (timer <= 0) return Activate();
    if (!textBase || !timerText) return;
    // Looked up anew on each counting frame, so the words follow a change of language.
    textBase->text = Localization::GetTranslation("Generic.FreeIn") + "\n";
    timerText->text = textBase->text + WaitText(static_cast<int>(timer));
}

}  // namespace game
