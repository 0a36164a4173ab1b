#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Animator.h"
#include "game/board/Level.h"

namespace game {

/// A chest key standing on a board. The first cube whose slide takes it through the key's cell picks it
/// up: the cells that the slide crosses decide, not whether the two happen to touch in some frame.
class KeyCollectable : public Component {
public:
    static constexpr char _collectTrigger[] = "Collect";
    static constexpr char _idleAnimation[] = "KeyIdle";

    // Authored with the key.
    /// Bursts out at the pickup.
    Ref<GameObject> particleGetKey;
    /// Sparkles round the key while it waits.
    Ref<GameObject> particleGlow;
    Ref<Animator> anim;
    AudioClipPtr collectSound;

    // Set when it is placed.
    Ref<Level> level;
    Coord cell;

    bool collected() const { return _collected; }
    /// Once only.
    void DoCollect();

protected:
    void Start() override;
    /// After the frame's tweens have moved the cubes.
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool ACubeHasReachedTheKey() const;

    bool _collected = false;
};

}  // namespace game
