#pragma once

#include "game/root/FullscreenPopup.h"

namespace game {

/// Offers boosters for a video. No scene has one yet.
class RWBoostersPopup : public FullscreenPopup {
public:
    virtual void DecideBooster() {}
};

}  // namespace game
