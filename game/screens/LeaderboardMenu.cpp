/*
 * Fills the fixed rows of the leaderboard page around the player's rank and keeps the player's row
 * in step with a changed name. PageFor decides which row is the player's and which entry each
 * other row shows.
 */
#include "game/screens/LeaderboardMenu.h"

#include "game/root/R.h"
#include "game/rules/LeaderboardRules.h"
#include "game/screens/EnterYourNamePopup.h"
#include "game/screens/Username.h"

namespace game {

void LeaderboardMenu::Init() {
    const R& root = *R::get;
    const Leaderboard& board = *root.leaderboard;
    const int entries = static_cast<int>(board.leaderboard.size());
    const LeaderboardPage page =
        PageFor(board.GetCurrentPlayerRank(root.m_Bank), entries, static_cast<int>(listItems.size()));
    if (page.atBottom && scrollView) scrollView->SetNormalizedPosition(0);
    for (int row = 0; row < std::ssize(listItems); ++row) {
        LeaderboardItem* item = listItems[row];
        if (row == page.playerRow) {
            // Entries are numbered from 1, hence the minus one below. A row whose number falls
            // outside the list is not set up and so stays as the scene left it.
            item->SetupForPlayer();
        } else if (const int entry = page.EntryOnRow(row); entry >= 1 && entry <= entries) {
            item->Setup(board.leaderboard[entry - 1]);
        }
    }
    if (enterYourNamePopup) enterYourNamePopup->Init();
}

void LeaderboardMenu::ChangeUsername(const std::string& username) {
    StoreUsername(username);
    for (LeaderboardItem* item : listItems) {
        if (item->backPlayer && item->backPlayer->activeSelf()) {
            // Reads the name back from the store, so the row shows what was kept rather than the
            // raw argument.
            item->textName->text = StoredUsername();
            return;
        }
    }
}

void LeaderboardMenu::ShowEnterYourNamePopup() {
    if (enterYourNamePopup) enterYourNamePopup->Show("", true);
}

}  // namespace game
