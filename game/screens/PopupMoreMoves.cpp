/*
 * Handles the answers to an offer of extra moves. A video adds moves and clears spent countdowns,
 * while a refusal just closes the popup or, with no moves left, plays an interstitial and then
 * loses the level.
 */
#include "game/screens/PopupMoreMoves.h"

#include "game/board/LevelManager.h"
#include "game/root/R.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {
constexpr char kPlacement[] = "FS_NoMoreMoves";
}

void PopupMoreMoves::OnShow() {
    sdk::Brindlecore::OnRewardedVideoButtonShown(kPlacement);
}

bool PopupMoreMoves::IsLevelAtStake() const {
    return R::get->levelManager->MovesLeft() == 0;
}

void PopupMoreMoves::ClickButtonNo() {
    if (!TakeAnswer()) return;
    if (m_RvOpportunity) m_RvOpportunity->Ignored();
    // The interstitial belongs to giving up the level, not to turning down an early offer.
    if (!IsLevelAtStake()) return Refuse();
    StartSequence(AnimButtonNo());
}

Sequence PopupMoreMoves::AnimButtonNo() {
    // The loss waits until the interstitial is over.
    co_await R::get->ShowAndWaitForInterstitial(kPlacement);
    LoseLevel();
}

// Both video buttons come through here; they differ in the ad name, not in the reward.
void PopupMoreMoves::OfferMoves(const std::string& adName) {
    OfferVideo(adName, [] {
        R::get->AddMoreMoves(kMovesForVideo);
        R::get->RemoveAtZeroCountdowns();
        R::get->ui->HideMoreMovesInGameButton();
    });
}

}  // namespace game
