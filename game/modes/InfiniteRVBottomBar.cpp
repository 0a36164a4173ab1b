/*
 * Dresses the tab for one of two states, videos before the unlock and paint after it. Start picks
 * the state from the stored flag and the remote config; before the unlock it also subscribes to
 * the events that clear the dot or switch the tab over while the menu is open.
 */
#include "game/modes/InfiniteRVBottomBar.h"

#include "engine/core/Random.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraManager.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/root/Localization.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "sdk/Brindlecore.h"

namespace game {

using Config = RemoteConfigLoader;

void InfiniteRVBottomBar::Start() {
    HideNotif();
    // With coins on, the shop has the page and this tab is the shop's.
    if (!Config::ComingSoonRV.IsEnabled || Config::CoinSystem.IsEnabled) return;
    if (InfiniteRVScreen::UnlockDone()) {
        Show(PaintSprite, PaintText);
        const Calmora3DHandler* handler = Calmora3DHandler::Instance();
        // Without a handler in the scene there is no dot.
        SetActive(Notification.get(), handler && handler->CanUnlock());
        return;
    }
    Show(RVSprite, RVText);
    // The dot needs both a video and a lucky roll: 0.6 shows it, 0.1 does not.
    SetActive(Notification.get(),
              sdk::Brindlecore::IsRewardedVideoAvailable() && Random::value() > kNoDotChance);
    InfiniteRVScreen::OnUnlock.Add(this, [this] { OnUnlock(); });
    InfiniteRVScreen::OnRVTaken.Add(this, [this] { HideNotif(); });
    if (CalmoraManager* manager = CalmoraManager::Instance())
        manager->OnCalmoraStart.Add(this, [this] { HideNotif(); });
}

void InfiniteRVBottomBar::HideNotif() {
    SetActive(Notification.get(), false);
}

void InfiniteRVBottomBar::OnUnlock() {
    HideNotif();
    Show(PaintSprite, PaintText);
}

void InfiniteRVBottomBar::Show(const Sprite& sprite, const std::string& textKey) {
    if (Image) Image->sprite = sprite;
    if (Text) Text->text = Localization::GetTranslation(textKey);
}

}  // namespace game
