/*
 * Sells one pack: it fills in the labels, takes coins or a rewarded video as payment, and hands
 * over the coins and boosters. Both ways of paying meet in Grant, which changes what the player
 * owns, and then in ShowGrant, which presents the result. Grant runs inside Prefs::Together so
 * that what it stores lands as one change. On the map the main menu plays the coins and the
 * thank-you popup; in other modes those steps are skipped.
 */
#include "game/meta/PackPurchaseButton.h"

#include "engine/store/Prefs.h"
#include "game/boosters/PowerupManager.h"
#include "game/meta/IAPShop.h"
#include "game/root/FullscreenPopup.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

// Pause between the return of the video call and the reading of its outcome in BuyWithVideo.
constexpr float kAfterVideoSeconds = 0.3f;

// An amount of zero or less leaves icon and text as the scene has them; 3 shows the icon and
// writes "x3". The icon goes on even when there is no text.
void ShowAmount(const Ref<Image>& icon, const Ref<Text>& text, int amount) {
    if (amount <= 0) return;
    SetActive(icon.get(), true);
    if (!text) return;
    text->gameObject()->SetActive(true);
    text->text = "x" + std::to_string(amount);
}

/// The main menu, when the purchase is made on it: a play scene has none to show the grant on.
MainMenu* MenuOfThisScene() {
    return R::get->mode == Mode::MAP ? R::get->mainMenu.get() : nullptr;
}

}  // namespace

void PackPurchaseButton::Init() {
    // Only a pack that holds nothing but boosters vanishes while permanent boosters are off: 2
    // bombs and 0 coins hide it, but 2 bombs and 500 coins keep it on show.
    if (GivesBoosters() && !Config::PermanentBoosters.IsEnabled && currencyAmount == 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (currencyAmountText) currencyAmountText->text = std::to_string(currencyAmount);
    if (packNameText) packNameText->text = Localization::GetTranslation("Shop." + packName);
    if (Config::PermanentBoosters.IsEnabled) {
        ShowAmount(bombIcon, bombAmountText, bombAmount);
        ShowAmount(colorBombIcon, colorBombAmountText, colorAmount);
        ShowAmount(moreMovesIcon, moreMovesAmountText, movesUpAmount);
    }
    if (payInCoins && packPriceTextCoin) packPriceTextCoin->text = std::to_string(packCoinPrice);
    SetActive(payInCoinsButton.get(), payInCoins);
    SetActive(payButton.get(), !payInCoins);
}

void PackPurchaseButton::OnClickRVButton() {
    // A second tap while its video plays would pay for one video twice.
    if (payInCoins || watching_) return;
    StartSequence(BuyWithVideo());
}

Sequence PackPurchaseButton::BuyWithVideo() {
    watching_ = true;
    R* root = R::get.get();
    co_await root->ShowAndWaitForRewardedVideo(kVideoPlacement);
    co_await Wait(kAfterVideoSeconds);
    // Cleared before the outcome is checked, so a video broken off halfway leaves the button ready
    // for another tap.
    watching_ = false;
    // Looked up again because the root may have gone during the two waits; without one the
    // sequence ends and grants nothing.
    root = R::get.get();
    if (!root || !root->watchedRVTillTheEnd) co_return;
    MainMenu* menu = MenuOfThisScene();
    if (Config::LevelPack.IsEnabled && menu && menu->scroll) menu->scroll->ScrollToScreen(0);
    OnPurchaseComplete();
}

void PackPurchaseButton::PayWithCoins() {
    R& root = *R::get;
    // A balance equal to the price is enough: 100 coins pay for a pack that costs 100.
    if (root.currency < packCoinPrice) {
        ShakeForTooFewCoins(transform());
        return;
    }
    // The price and the pack change hands at once, whatever ends the game between them.
    Prefs::Together([&] {
        root.AddCurrency(-packCoinPrice, false, 0);
        Grant();
    });
    ShowGrant();
}

void PackPurchaseButton::OnPurchaseComplete() {
    Prefs::Together([this] { Grant(); });
    ShowGrant();
}

void PackPurchaseButton::Grant() const {
    if (currencyAmount > 0) R::get->AddCurrency(currencyAmount, false, 0);
    GrantBoosters();
}

void PackPurchaseButton::ShowGrant() {
    MainMenu* menu = MenuOfThisScene();
    // As many coins fly in whatever the pack holds.
    if (currencyAmount > 0 && menu) menu->GainCoinsAnim(MainMenu::kCoinsOfTheButton);
    if (!payInCoins && menu && menu->levelPacksMenu && menu->levelPacksMenu->notEnoughCoinsPopup)
        menu->levelPacksMenu->notEnoughCoinsPopup->HideInstant();
    // Raised before the menu check below, so listeners also hear of a purchase made in a play
    // scene, and after Grant, so they find the pack already stored.
    OnPurchaseEvent.Invoke();
    if (!menu) return;
    if (IAPShop::instance && IAPShop::instance->tyForPurchasePopup)
        IAPShop::instance->tyForPurchasePopup->Show(IAPShop::kThankYouKey, true);
    if (menu->fullscreenPopup) menu->fullscreenPopup->HideInstant();
}

void PackPurchaseButton::GrantBoosters() const {
    // The position in this array is the slot number handed to the PowerupManager: 0 for bombs, 1
    // for colour bombs, 2 for extra moves. Reordering it would credit the wrong booster.
    const int amounts[kPermanentSlots] = {bombAmount, colorAmount, movesUpAmount};
    // Null on the map, and in a play mode without a manager; the amounts then go straight into the
    // stored stock.
    PowerupManager* boosters = R::get->mode == Mode::MAP ? nullptr : R::get->powerupManager.get();
    for (int slot = 0; slot < kPermanentSlots; ++slot) {
        if (amounts[slot] <= 0) continue;
        if (boosters) {
            boosters->AddPowerup(slot, amounts[slot], 0);
        } else {
            PowerupManager::StoreStock(slot, amounts[slot]);
        }
    }
}

}  // namespace game
