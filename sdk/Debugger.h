#pragma once

#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace sdk {

/// Where the debug tools of debug builds attach: a canvas above the game's, and word of it opening. Its
/// panel is a column whose first row is the access button, which closes it; tools add rows below it.
class Debugger {
public:
    /// Raised with true when the panel is shown and false when it is hidden.
    static inline engine::Event<bool> panelVisibilityChanged;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(panelVisibilityChanged);

    static constexpr char kCanvasName[] = "Debugger";
    static constexpr char kAccessButtonName[] = "DebugAccessButton";
    /// Opens and closes the panel in debug builds.
    static constexpr engine::Key kToggleKey = engine::KeyOf('D');
    static constexpr engine::Vec2 kRowSize{960, 150};

    /// Made on first use, hidden, and kept across scene loads.
    static engine::Canvas* canvas();
    static bool IsPanelVisible();
    static void SetPanelVisible(bool visible);
};

}  // namespace sdk
