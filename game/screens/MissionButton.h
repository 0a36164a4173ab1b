#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The swipe mission's button on the level map: free, or counting down its cooldown with a video offer.
class MissionButton : public Component {
public:
    Ref<Image> star1, star2, iconVideo;
    Ref<Text> timerText;
    Ref<GameObject> backgroundBase, backgroundLocked, backgroundLockedNoVideo;
    /// Holds the words before the time.
    Ref<Text> textBase;
    /// Seconds left on the cooldown.
    float timer = 0;
    bool onTimer = false;

    void Init() {}
    /// Free to play; gone while the map events are on, which offer the mission themselves.
    void Activate();
    /// `lastTime` and `currentTime` are times of day in seconds.
    virtual void SetOnTimer(int lastTime, int currentTime);

protected:
    void Update() override;
};

}  // namespace game
