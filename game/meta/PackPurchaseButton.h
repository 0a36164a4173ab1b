#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// A pack of the shop: coins, boosters or both, paid with coins or by watching a video.
class PackPurchaseButton : public Component {
public:
    static constexpr char kVideoProduct[] = "RV";
    static constexpr char kVideoPlacement[] = "RV_ShopCoins";

    /// `kVideoProduct` for a pack paid with a video.
    std::string productID;
    /// Shown as the translation of "Shop." and this.
    std::string packName;
    bool payInCoins = false;
    int packCoinPrice = 0;
    int currencyAmount = 0;
    int bombAmount = 0, colorAmount = 0, movesUpAmount = 0;
    // Each may be unset but the price.
    Ref<Text> packNameText, currencyAmountText, packPriceTextCoin;
    Ref<Image> bombIcon, colorBombIcon, moreMovesIcon;
    Ref<Text> bombAmountText, colorBombAmountText, moreMovesAmountText;
    Ref<GameObject> payButton;
    Ref<GameObject> payInCoinsButton;
    /// Runs after every grant.
    Event<> OnPurchaseEvent;

    void Init();
    /// A video pack: the video first.
    void OnClick() { OnClickRVButton(); }
    void OnClickRVButton();
    void PayWithCoins();
    /// Gives what the pack holds.
    void OnPurchaseComplete();

private:
    bool GivesBoosters() const { return bombAmount > 0 || colorAmount > 0 || movesUpAmount > 0; }
    Sequence BuyWithVideo();
    /// Stores what the pack holds; `ShowGrant` then shows it.
    void Grant() const;
    void ShowGrant();
    void GrantBoosters() const;

    bool watching_ = false;
};

}  // namespace game
