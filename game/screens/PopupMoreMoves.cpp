#include "game/screens/PopupMoreMoves.h"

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

void PopupMoreMoves::ClickButtonNo() {
    if (!TakeAnswer()) return;
    StartSequence(AnimButtonNo());
    if (m_RvOpportunity) m_RvOpportunity->Ignored();
}

Sequence PopupMoreMoves::AnimButtonNo() {
    co_await R::get->ShowAndWaitForInterstitial(kPlacement);
    LoseLevel();
}

void PopupMoreMoves::OfferMoves(const std::string& adName) {
    OfferVideo(adName, [] {
        R::get->AddMoreMoves(kMovesForVideo);
        R::get->RemoveAtZeroCountdowns();
        R::get->ui->HideMoreMovesInGameButton();
    });
}

}  // namespace game
