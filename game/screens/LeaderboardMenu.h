#pragma once

#include "engine/ui/ScrollRect.h"
#include "game/screens/LeaderboardItem.h"

namespace game {

class EnterYourNamePopup;

/// The leaderboard page of the main menu: a few fixed rows of consecutive ranks with the player among
/// them, filled when the menu starts, and the popup in which the player names themselves.
class LeaderboardMenu : public Component {
public:
    /// Top to bottom.
    std::vector<Ref<LeaderboardItem>> listItems;
    Ref<ScrollRect> scrollView;
    Ref<EnterYourNamePopup> enterYourNamePopup;

    void Init();
    /// Stores the name and shows it on the player's row.
    void ChangeUsername(const std::string& username);
    void ShowEnterYourNamePopup();
};

}  // namespace game
