#pragma once

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

/// The 3D chest: it pops up shut, wiggles now and then while it waits, and springs open.
class ChestVisual : public Component {
public:
    static constexpr char kShow[] = "Show";
    static constexpr char kOpen[] = "Open";
    static constexpr char kGiggle[] = "Giggle";

    Ref<Animator> animator;
    /// Seconds between wiggles.
    float timeBetweenLoop = 2.5f;
    /// The idle wiggle runs.
    bool isAlive = false;
    /// Sparks and coins that burst out as the lid flies back.
    Ref<ParticleSystem> openBurst;
    /// Into the clip "Open", when the lid lets go.
    float burstDelay = 0.22f;

    void SetUp(float delay);
    void Open();
    void Clean();

private:
    Sequence IdleLoop(float delay);
    Sequence BurstLater();

    SequenceHandle loop_, burst_;
};

}  // namespace game
