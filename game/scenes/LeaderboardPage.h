#pragma once

#include "game/screens/EnterYourNamePopup.h"
#include "game/screens/LeaderboardMenu.h"

namespace game {

/// The leaderboard page, laid out on `page`, which it fills. The main menu calls its `Init`.
LeaderboardMenu* AddLeaderboardPage(RectTransform* page);
/// The popup in which the player types a name, over everything else on `canvas`.
EnterYourNamePopup* AddEnterYourNamePopup(Transform* canvas);

}  // namespace game
