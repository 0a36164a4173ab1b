#pragma once

#include "game/root/FullscreenPopup.h"

namespace game {

/// Announces the swipe mission, once on the map and on the first mission played from a map event.
class UnlockMissionPopup : public FullscreenPopup {
public:
    /// Nothing while the map events are on: they offer the mission themselves.
    void Show(const std::string& message, bool isKey) override;
    /// An empty `message` keeps the authored text.
    void ForceShow(const std::string& message, bool isKey);
};

}  // namespace game
