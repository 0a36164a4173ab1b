/*
 * Sells a level pack through a confirm popup. Show stores the offer and its callback, and
 * OnClickOk compares the coins with the stored price. Then either Unlock runs the callback and
 * closes the popup, or a hint line appears for a while. Show has to come first, since the later
 * steps read what it stored.
 */
#include "game/screens/UnlockPackPopup.h"

#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/screens/MainMenu.h"

namespace game {
namespace {

constexpr float kLineSeconds = 0.2f;
constexpr float kLineShownSeconds = 2;

}  // namespace

std::string UnlockPackPopup::Question(const LevelPackData& pack) {
    return Localization::GetTranslation("Generic.Unlock") + "\n" + pack.ID + "\n" +
           Localization::GetTranslation("Generic.For") + std::to_string(pack.price) +
           Localization::GetTranslation("Menu.Money") + "?";
}

void UnlockPackPopup::Show(const LevelPackData& pack, Action whenUnlocked) {
    data = pack;
    onUnlocked = std::move(whenUnlocked);
    FullscreenPopup::Show(Question(data), false);
    notEnoughCurrencyText->gameObject()->SetActive(false);
    const R& root = *R::get;
    if (root.mode == Mode::MAP && root.mainMenu && root.mainMenu->currencyMenu)
        root.mainMenu->currencyMenu->Show();
}

void UnlockPackPopup::Hide(bool anim) {
    FullscreenPopup::Hide(anim);
}

void UnlockPackPopup::OnClickOk() {
    R& root = *R::get;
    // A balance equal to the price is enough: 100 coins buy a pack at 100 and leave 0.
    if (root.currency >= data.price) {
        // The pack and its price change hands at once, whatever ends the game between them.
        Prefs::Together([&] {
            Unlock();
            // The price is read after the callback has run, so `data` must still hold the same
            // pack here.
            root.AddCurrency(-data.price, false, 0);
        });
        return;
    }
    if (okButton) ShakeForTooFewCoins(okButton.get());
    SayNotEnough();
}

void UnlockPackPopup::Unlock() {
    if (onUnlocked) onUnlocked();
    Hide(false);
}

void UnlockPackPopup::SayNotEnough() {
    GameObject* line = notEnoughCurrencyText->gameObject();
    // A second click while the line is up would start another chain of tweens on the same scale.
    if (line->activeSelf()) return;
    line->SetActive(true);
    Transform* scaled = line->transform();
    scaled->localScale = Vec3(0);
    TweenScale(scaled, 1, kLineSeconds).SetEase(Ease::OutBack).OnComplete([scaled] {
        TweenScale(scaled, 0, kLineSeconds).SetDelay(kLineShownSeconds).OnComplete([scaled] {
            scaled->gameObject()->SetActive(false);
        });
    });
}

}  // namespace game
