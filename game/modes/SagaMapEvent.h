#pragma once

#include <memory>

#include "engine/core/RunState.h"

namespace game {

// What the rest of the game asks of the events on the map's nodes. The map places none yet.

struct SagaMapEvent {
    static inline bool HasEventBeenUsedOnce = false;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(HasEventBeenUsedOnce);

    virtual ~SagaMapEvent() = default;
};

/// The level is played without spare moves and without boosters.
struct SMEvent_Harder : SagaMapEvent {
    bool IsHarderLevelActive = false;
};

struct SagaMapEventManager {
    /// Survives scene loads.
    static inline std::shared_ptr<SagaMapEvent> CurrentSagaMapEvent;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(CurrentSagaMapEvent);

    static bool IsHarderLevelActive() {
        const auto* harder = dynamic_cast<const SMEvent_Harder*>(CurrentSagaMapEvent.get());
        return harder && harder->IsHarderLevelActive;
    }
};

}  // namespace game
