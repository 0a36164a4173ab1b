#pragma once

#include "engine/core/RunState.h"
#include "game/Prelude.h"

namespace game {

class FullscreenPopup;
class PackPurchaseButton;

/// The coin shop, page 0 of the main menu while coins are on: packs of coins and boosters, each bought
/// with coins or for a video. No real money changes hands.
class IAPShop : public Component {
public:
    /// The shop set up last.
    static inline Ref<IAPShop> instance;
    static inline const RunState::Reset runScoped_ = RunState::Keep(instance);

    std::vector<Ref<PackPurchaseButton>> buttons;
    Ref<Transform> buttonsParent;
    /// Thanks the player for a purchase.
    Ref<FullscreenPopup> tyForPurchasePopup;
    Ref<FullscreenPopup> notEnoughCoinsPopup;

    static constexpr char kThankYouKey[] = "Shop.ThankYou";

    virtual void Init();
};

}  // namespace game
