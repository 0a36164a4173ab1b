#pragma once

#include "engine/core/RunState.h"
#include "engine/ui/Canvas.h"

namespace sdk {

/// Where the debug tools of debug builds attach: a canvas above the game's, and word of it opening.
class Debugger {
public:
    /// Raised with true when the panel is shown and false when it is hidden.
    static inline engine::Event<bool> panelVisibilityChanged;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(panelVisibilityChanged);

    /// Made on first use, hidden, and kept across scene loads.
    static engine::Canvas* canvas();
    static void SetPanelVisible(bool visible);
};

}  // namespace sdk
