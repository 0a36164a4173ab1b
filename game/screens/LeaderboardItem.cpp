/*
 * Fills one leaderboard row, either from a prepared player or from the player's own bank and
 * stored name, and opens the rename popup. Both setups end in ShowAs, which picks the background
 * and reveals the row once its texts are written.
 */
#include "game/screens/LeaderboardItem.h"

#include "game/root/R.h"
#include "game/root/U.h"
#include "game/screens/EnterYourNamePopup.h"
#include "game/screens/LeaderboardMenu.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Username.h"

namespace game {

void LeaderboardItem::Setup(const FakeUser& fakeUser) {
    textRank->text = std::to_string(fakeUser._rank);
    textScore->text = std::to_string(fakeUser._score);
    textName->text = fakeUser._username;
    flag->sprite = fakeUser._flag;
    ShowAs(false);
}

// Needs R::get and its leaderboard to be set; neither is checked here.
void LeaderboardItem::SetupForPlayer() {
    const R& root = *R::get;
    textRank->text = std::to_string(root.leaderboard->GetCurrentPlayerRank(root.m_Bank));
    textScore->text = std::to_string(root.m_Bank);
    textName->text = StoredUsername();
    ShowAs(true);
}

void LeaderboardItem::ShowAs(bool isPlayer) {
    // Names are never markup, whoever typed them.
    textName->richText = false;
    SetActive(backNPC, !isPlayer);
    // LeaderboardMenu::ChangeUsername finds the player's row by this background being active.
    SetActive(backPlayer, isPlayer);
    SetActive(editable, isPlayer);
    gameObject()->SetActive(true);
}

void LeaderboardItem::OpenEditNamePopup() {
    const MainMenu* menu = R::get ? R::get->mainMenu.get() : nullptr;
    // A missing link anywhere from the root to the popup makes the tap do nothing.
    EnterYourNamePopup* popup =
        menu && menu->leaderboard ? menu->leaderboard->enterYourNamePopup.get() : nullptr;
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    popup->Show("", true);
}

}  // namespace game
