#include "game/meta/ChestVisual.h"

namespace game {

void ChestVisual::SetUp(float delay) {
    Clean();
    burst_.Stop();
    // The engine's triggers are not queued, so a wiggle or an opening left over has nothing to reset.
    if (animator) animator->SetTrigger(kShow);
    isAlive = true;
    loop_ = StartSequence(IdleLoop(delay));
}

Sequence ChestVisual::IdleLoop(float delay) {
    co_await Wait(delay);
    while (isAlive) {
        co_await Wait(timeBetweenLoop);
        if (isAlive && animator) animator->SetTrigger(kGiggle);
    }
}

void ChestVisual::Open() {
    Clean();
    if (animator) animator->SetTrigger(kOpen);
    burst_ = StartSequence(BurstLater());
}

Sequence ChestVisual::BurstLater() {
    co_await Wait(burstDelay);
    if (openBurst) openBurst->Play();
}

void ChestVisual::Clean() {
    isAlive = false;
    loop_.Stop();
}

}  // namespace game
