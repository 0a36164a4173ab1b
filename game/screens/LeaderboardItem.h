#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/Leaderboard.h"

namespace game {

/// A row of the leaderboard page: a prepared player, or the player with the button that renames them.
/// A row shows itself once it is set up, so that a row with nobody to show stays hidden.
class LeaderboardItem : public Component {
public:
    /// Behind a prepared player's row, and behind the player's.
    Ref<GameObject> backNPC, backPlayer;
    Ref<Text> textRank, textScore, textName;
    /// The edit-name button, on the player's row only.
    Ref<Image> editable;
    Ref<Image> flag;

    void Init() {}
    void Setup(const FakeUser& fakeUser);
    /// The flag is the row's own.
    void SetupForPlayer();
    void OpenEditNamePopup();

private:
    void ShowAs(bool isPlayer);
};

}  // namespace game
