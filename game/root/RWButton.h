#pragma once

#include "game/root/VideoButton.h"

namespace game {

/// A complete video button: it plays the video of its placement and raises an event if it was watched.
class RWButton : public Component {
public:
    Event<> OnRWWatchedToThEnd;
    Ref<VideoButton> button;
    std::string adName;

    void Init() { button->ShowAvailability(); }
    void ClickRWBUtton() { StartSequence(AnimClick()); }

protected:
    void Start() override { Init(); }

private:
    Sequence AnimClick();
};

}  // namespace game
