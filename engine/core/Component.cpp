/*
 * Derives a component's callbacks from its flags: whatever changes a flag then calls
 * `SyncLifecycle`, which compares the wanted state with the last one announced.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/seq/SequenceScheduler.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncLifecycle();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !tornDown_ && gameObject_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (isActiveAndEnabled()) return SequenceScheduler::Start(*this, std::move(sequence));
    Log::Error("A sequence cannot start on the inactive object \"", gameObject_->name, "\"");
    return {};
}

void Component::SyncLifecycle() {
    if (!awake_ && !tornDown_) {
        if (World::HoldBack(*this) || !gameObject_->activeInHierarchy()) return;
        // Set before the call, so a `SetEnabled` inside `Awake` cannot wake it twice. The state is
        // worked out afterwards, so disabling itself there also prevents `OnEnable`.
        awake_ = true;
        Awake();
    }
    const bool shouldRun = isActiveAndEnabled();
    if (!shouldRun) StopAllSequences();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        World::Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::TearDown() {
    if (tornDown_) return;
    // Marking it first makes the sync see it as inactive, so a running component gets `OnDisable`
    // before `OnDestroy`. One that never woke gets neither.
    tornDown_ = true;
    SyncLifecycle();
    if (awake_) OnDestroy();
}

}  // namespace engine
