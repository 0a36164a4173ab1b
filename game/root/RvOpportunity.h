#pragma once

#include "engine/core/RunState.h"
#include "game/Prelude.h"

namespace game {

enum class RvState { IGNORED, WATCHED, CANCELLED_BEFORE_END };

/// One offer of a rewarded video, on which its screen reports what the player did.
class RvOpportunity {
public:
    static inline Event<RvState> OnRvOpportunity;
    static inline const RunState::Reset runScoped_ = RunState::Keep(OnRvOpportunity);

    void Watched() const { OnRvOpportunity.Invoke(RvState::WATCHED); }
    void Cancelled() const { OnRvOpportunity.Invoke(RvState::CANCELLED_BEFORE_END); }
    void Ignored() const { OnRvOpportunity.Invoke(RvState::IGNORED); }
};

}  // namespace game
