#pragma once

#include "game/meta/NewLifePopup.h"

namespace game {

/// Offers a life for a video, and says how long the next one would take to come back by itself.
class NewLifeRWPopup : public FullscreenPopup {
public:
    /// Raised when a check finds the count full, which leaves nothing to offer.
    Event<> ifAllLivesFullEvent;
    Ref<NewLifePopup> lifeGainedPopup;
    Ref<Text> countdownText;

    void Init() override;
    void Show(const std::string& message, bool isKey) override;
    void CheckIfLivesFull();
    /// Not capped, as a gift on top of a full count.
    void GainOneLife();

private:
    Sequence AnimCountdown();

    SequenceHandle countdown_;
};

}  // namespace game
