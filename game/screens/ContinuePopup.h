#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/root/RvOpportunity.h"
#include "game/root/VideoButton.h"

namespace game {

/// What the two popups that offer a way out of losing share. Each showing takes one answer, so that a
/// second tap cannot play a second video or undo the first answer.
class ContinuePopup : public Component {
public:
    std::optional<RvOpportunity> m_RvOpportunity;
    /// The panel that scales in; it carries a canvas group.
    Ref<RectTransform> popup;
    Ref<VideoButton> buttonVideo;
    /// Appears late, to give the offer a moment.
    Ref<Button> buttonNo;

    /// Does nothing while the popup is open already.
    void Show();
    void ShowInstant();
    void HideInstant() { gameObject()->SetActive(false); }
    /// Begins a new record of the offer if there is a video to offer.
    void RenewOpportunity();
    /// Logs, naming the object, what the popup needs of its scene and lacks.
    void CheckSceneContracts() const;

protected:
    virtual void OnShow() {}
    virtual void OnPanelAppears() {}

    /// True for the first tap of a showing, which switches the buttons off.
    bool TakeAnswer();
    /// Plays the video, then calls `onWatched` or takes it as a refusal.
    void OfferVideo(const std::string& adName, Action onWatched);
    /// Whether refusing the offer loses the level; otherwise the popup only closes.
    virtual bool IsLevelAtStake() const { return true; }
    /// Closes the popup, and loses the level when it was at stake or gives the board back.
    void Refuse();
    void LoseLevel();

    Vec3 baseScalePopup{1};

private:
    Sequence AnimShow();
    Sequence AnimButtonVideo(std::string adName, Action onWatched);
    /// Null only in a scene that breaks the contract.
    CanvasGroup* buttons() const { return popup->gameObject()->GetComponent<CanvasGroup>(); }
};

}  // namespace game
