#pragma once

#include "game/screens/ContinuePopup.h"

namespace game {

/// Offers more moves for a video. Declining loses a level whose moves are spent; offered earlier, at a few
/// moves left, the popup only closes.
class PopupMoreMoves : public ContinuePopup {
public:
    static constexpr int kMovesForVideo = 10;

    void Init() { baseScalePopup = popup->localScale; }
    void Hide() { HideInstant(); }

    void ClickButtonNo();
    void ClickButtonVideo() { OfferMoves("RV_MoreMoves"); }
    void ClickButtonVideoHeader() { OfferMoves("RV_MoreMovesHeader"); }

protected:
    void OnShow() override;
    bool IsLevelAtStake() const override;

private:
    void OfferMoves(const std::string& adName);
    Sequence AnimButtonNo();
};

}  // namespace game
