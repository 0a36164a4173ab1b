#pragma once

#include "game/Prelude.h"

namespace game {

/// The leaderboard page of the main menu. No scene fills it yet.
class LeaderboardMenu : public Component {
public:
    virtual void Init() {}
};

}  // namespace game
