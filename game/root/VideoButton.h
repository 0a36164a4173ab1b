#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace game {

/// A rewarded-video button with a ready look and a locked one.
class VideoButton : public Component {
public:
    Ref<GameObject> backgroundUnlocked;
    Ref<GameObject> backgroundLocked;
    Ref<Button> button;

    void Init() {}
    /// It then ignores taps, except in the authoring tool.
    void SetLocked();
    void SetUnlocked();
    /// Ready exactly when a video is.
    void ShowAvailability();
};

}  // namespace game
