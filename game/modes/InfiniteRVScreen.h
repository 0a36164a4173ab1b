#pragma once

#include "game/Prelude.h"

namespace game {

/// The page that unlocks the paint mode on a video timer, page 0 of the main menu while that timer is on
/// and coins are off. No scene fills it yet.
class InfiniteRVScreen : public Component {};

}  // namespace game
