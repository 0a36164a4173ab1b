/*
 * Takes an offer from its showing to its single answer. Show opens the popup and starts the
 * entrance, and OfferVideo claims the answer, plays the video and ends in the caller's reward or
 * in Refuse. The outcomes close the popup first and then act only if the level is not over yet,
 * since it may have ended meanwhile.
 */
#include "game/screens/ContinuePopup.h"

#include "engine/tween/TransformTweens.h"
#include "game/board/Controller.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

constexpr float kPanelDelay = 0.15f;
constexpr float kPanelSeconds = 0.45f;
constexpr float kDeclineDelay = 1.25f;

}  // namespace

void ContinuePopup::Show() {
    if (gameObject()->activeSelf()) return;
    RenewOpportunity();
    ShowInstant();
    OnShow();
    StartSequence(AnimShow());
}

void ContinuePopup::ShowInstant() {
    gameObject()->SetActive(true);
    if (CanvasGroup* group = buttons()) group->interactable = true;
}

void ContinuePopup::CheckSceneContracts() const {
    if (!buttons())
        Log::Error("The card \"", popup->gameObject()->name, "\" of the popup \"", gameObject()->name,
                   "\" needs a canvas group, to take one answer at a time");
}

void ContinuePopup::RenewOpportunity() {
    if (sdk::Brindlecore::IsRewardedVideoAvailable()) m_RvOpportunity.emplace();
}

Sequence ContinuePopup::AnimShow() {
    SetActive(buttonNo, false);
    buttonVideo->ShowAvailability();
    SetActive(popup, false);
    co_await Wait(kPanelDelay);

    SetActive(popup, true);
    popup->localScale = baseScalePopup / 2.0f;
    TweenScale(popup, baseScalePopup, kPanelSeconds).SetEase(Ease::OutBack);
    OnPanelAppears();
    // Counted from the panel's appearance, not from the end of its scaling, which is not awaited:
    // the decline button comes at 0.15 + 1.25 = 1.4 s, the scaling ends at 0.6 s.
    co_await Wait(kDeclineDelay);
    SetActive(buttonNo, true);
}

bool ContinuePopup::TakeAnswer() {
    if (!isActiveAndEnabled()) return false;
    CanvasGroup* group = buttons();
    // The exchange returns the old value and leaves false, so a second tap gets false until
    // ShowInstant switches the group on again. Without a group every tap counts.
    return !group || std::exchange(group->interactable, false);
}

void ContinuePopup::OfferVideo(const std::string& adName, Action onWatched) {
    // Availability is tested first, so a tap made while there is no video does not use up the
    // answer.
    if (R::CanShowRewardedVideo() && TakeAnswer())
        StartSequence(AnimButtonVideo(adName, std::move(onWatched)));
}

Sequence ContinuePopup::AnimButtonVideo(std::string adName, Action onWatched) {
    co_await R::get->ShowAndWaitForRewardedVideo(adName);
    const bool watched = R::get->watchedRVTillTheEnd;
    if (m_RvOpportunity) watched ? m_RvOpportunity->Watched() : m_RvOpportunity->Cancelled();
    if (!watched) {
        Refuse();
        co_return;
    }
    HideInstant();
    if (!R::get->ui->IsLevelOver()) onWatched();
}

void ContinuePopup::Refuse() {
    if (IsLevelAtStake()) return LoseLevel();
    HideInstant();
    if (!R::get->ui->IsLevelOver()) R::get->controls->Restart();
}

void ContinuePopup::LoseLevel() {
    HideInstant();
    if (!R::get->ui->IsLevelOver()) R::get->Lose();
}

}  // namespace game
