/*
 * Switches the button and its two backgrounds between ready and locked. Availability is asked only
 * when ShowAvailability is called, so the look does not follow later changes by itself.
 */
#include "game/root/VideoButton.h"

#include "engine/platform/Platform.h"
#include "sdk/Brindlecore.h"

namespace game {

void VideoButton::SetLocked() {
    backgroundLocked->SetActive(true);
    backgroundUnlocked->SetActive(false);
    button->SetEnabled(Platform::Current().isEditor);
}

void VideoButton::SetUnlocked() {
    backgroundLocked->SetActive(false);
    backgroundUnlocked->SetActive(true);
    button->SetEnabled(true);
}

void VideoButton::ShowAvailability() {
    sdk::Brindlecore::IsRewardedVideoAvailable() ? SetUnlocked() : SetLocked();
}

}  // namespace game
