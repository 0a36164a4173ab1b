#pragma once

#include "engine/ui/Text.h"
#include "game/root/RWButton.h"

namespace game {

/// The way into a level. With no life left the play button gives way to a video button that says when
/// the next life is back, and returns within a second of it.
class LifeCountdownButton : public Component {
public:
    Ref<RWButton> rwButton;
    Ref<Text> chronoText;
    /// Its child holds the button that plays.
    Ref<Transform> playButton;

    void Init();
    /// Presses the play button: the video stands in for the life.
    void OnRWWatched();
    /// A life on the spot, uncapped, and the board back to the player.
    void ResumeGame();

protected:
    void Start() override { Init(); }

private:
    Sequence AnimCheck();

    SequenceHandle check_;
};

}  // namespace game
