#include "game/screens/EnterYourNamePopup.h"

#include "engine/tween/VisualTweens.h"
#include "game/root/AnalyticsHelper.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/rules/PlayerName.h"
#include "game/screens/LeaderboardMenu.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Username.h"

namespace game {
namespace {

constexpr float kBackdropSeconds = 0.15f;

}  // namespace

void EnterYourNamePopup::Init() {
    FullscreenPopup::Init();
    if (playerNameInputField) playerNameInputField->characterLimit = kPlayerNameLimit;
}

void EnterYourNamePopup::Show(const std::string& /*message*/, bool isKey) {
    AnalyticsHelper::TrackCustomEvent(kOpenedEvent);
    if (playerNameInputField) playerNameInputField->SetText(StoredUsername());
    // The last hide faded the backdrop out, and showing does not fade it back.
    if (background) U::SetAlpha(background.get(), backAlpha);
    FullscreenPopup::Show(kTitleKey, isKey);
    // The popup is there to type a name: the keys go to the field at once, without a tap on it first.
    if (playerNameInputField) playerNameInputField->Select();
}

void EnterYourNamePopup::Hide(bool /*anim*/) {
    const std::string typed = playerNameInputField ? playerNameInputField->text() : StoredUsername();
    const MainMenu* menu = R::get ? R::get->mainMenu.get() : nullptr;
    menu && menu->leaderboard ? menu->leaderboard->ChangeUsername(typed) : StoreUsername(typed);
    if (background && isActiveAndEnabled())
        TweenAlpha(background.get(), 0, kBackdropSeconds).SetEase(Ease::InQuad);
    FullscreenPopup::Hide(true);
}

}  // namespace game
