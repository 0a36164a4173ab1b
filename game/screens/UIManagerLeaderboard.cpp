/*
 * Shows the stretch of the leaderboard around the player and moves the player's row as the bank
 * grows. InitLeaderBoard makes the rows, ShowLeaderboardWindow fills and orders them, and
 * ShowPlayerBankInLeaderboard refills them and starts a slide when the rank changes. They share
 * the player's row, the bank last shown and the rank last shown, so the rows must be built before
 * a climb can start. The climb itself runs over several frames and feeds in one intermediate bank
 * after another.
 */
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/board/LevelManager.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/rules/LeaderboardRules.h"
#include "game/screens/UIManager.h"
#include "game/screens/Username.h"

namespace game {
namespace {

constexpr char kPlayerColour[] = "FFC839";
constexpr char kPlayerEdgeColour[] = "F88E29";
constexpr char kSlideTweenId[] = "LeaderboardSlide";
constexpr float kCoinModeWaitSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;

Text* TextIn(const Transform* row, const char* child) {
    const Transform* element = row->Find(child);
    return element ? element->gameObject()->GetComponentInChildren<Text>() : nullptr;
}

Image* ImageIn(const Transform* row, const char* child) {
    const Transform* element = row->Find(child);
    return element ? element->gameObject()->GetComponentInChildren<Image>() : nullptr;
}

/// Rows of an earlier window are switched off before they go at the end of the frame.
bool IsRow(const Transform* child) {
    return child->gameObject()->activeSelf();
}

// The row needs children named Placement, PlayerName and Score, each with a Text in it, since the
// lookups are used without a check.
void ShowOnRow(Transform* row, int rank, const std::string& name, int points) {
    TextIn(row, "Placement")->text = std::to_string(rank);
    Text* shownName = TextIn(row, "PlayerName");
    // Player names are free text, so markup typed into one has to appear as plain characters
    // instead of styling the row.
    shownName->richText = false;
    shownName->text = name;
    TextIn(row, "Score")->text = std::to_string(points);
}

}  // namespace

// Gives the bank the climb starts from: with 120 banked and a reward of 20, it is 100. In coin
// mode the reward comes from score, so score has to be set before the leaderboard is built.
int UIManager::BankBeforeWinReward() const {
    const R& root = *R::get;
    if (!root.won || !root.levelManager) return root.m_Bank;
    // The win is banked before its reward flies in.
    const int reward = RemoteConfigLoader::CoinSystem.IsEnabled ? WinPayout::Crowns(score) : StarReward();
    return SaturatingAdd(root.m_Bank, -reward);
}

RectTransform* UIManager::InitLeaderBoard() {
    if (!leaderboardGrid || !leaderboard) return leaderboardPlayerUIItem;
    Transform* grid = leaderboardGrid->transform();
    for (Transform* old : grid->children()) {
        old->gameObject()->SetActive(false);
        Destroy(old->gameObject());
    }
    const int bank = BankBeforeWinReward();
    const LeaderboardWindow window =
        WindowAround(leaderboard->GetCurrentPlayerRank(bank), leaderboard->amountOfPeople);
    // The player's row keeps the template's flag, the player's own, as on the leaderboard page.
    RectTransform* player = Instantiate(leaderboardItemPrefab, grid)->transform()->AsRect();
    ImageIn(player, "face")->color = U::HexToColor(kPlayerColour);
    player->gameObject()->GetComponent<Image>()->color = U::HexToColor(kPlayerEdgeColour);
    // Starts at 1 because the player's row is already one of the window's rows: a window of 7
    // needs 6 more.
    for (int row = 1; row < window.Rows(); ++row) Instantiate(leaderboardItemPrefab, grid);
    // Stored before the call below, which reads the field to tell the player's row from the
    // prepared ones.
    leaderboardPlayerUIItem = player;
    ShowLeaderboardWindow(window, bank);
    return player;
}

void UIManager::ShowLeaderboardWindow(const LeaderboardWindow& window, int bank) {
    RectTransform* player = leaderboardPlayerUIItem;
    std::vector<Transform*> prepared;
    for (Transform* row : leaderboardGrid->transform()->children()) {
        if (IsRow(row) && row != player) prepared.push_back(row);
    }
    for (int row = 0, next = 0; row < window.Rows() && next < std::ssize(prepared); ++row) {
        const int entry = window.EntryOnRow(row);
        // Entries count from 1, and 0 marks a row without a fake user. Skipping it leaves next
        // alone, so the prepared rows are used up without a gap.
        if (entry == 0) continue;
        const FakeUser& user = leaderboard->leaderboard[entry - 1];
        ShowOnRow(prepared[next], user._rank, user._username, user._score);
        ImageIn(prepared[next++], "flag")->sprite = user._flag;
    }
    // The prepared rows keep their order; the player's goes in among them.
    player->SetSiblingIndex(std::numeric_limits<int>::max());
    // The index is read from a prepared row because switched-off rows may still stand in front.
    // When the player is on the last row there is no such prepared row, and the end is already the
    // right place.
    if (window.PlayerRow() < std::ssize(prepared))
        player->SetSiblingIndex(prepared[window.PlayerRow()]->GetSiblingIndex());
    ShowOnRow(player, window.rank, StoredUsername(), bank);
    leaderboard->currentPlayerRank = window.rank;
    leaderboardShownBank_ = bank;
    leaderboardGrid->Arrange();
}

void UIManager::ShowPlayerBankInLeaderboard(int bank) {
    // The climb calls this every frame, so a bank that is already shown ends here without any
    // work.
    if (!leaderboardGrid || !leaderboard || !leaderboardPlayerUIItem || bank == leaderboardShownBank_) return;
    const int rank = leaderboard->GetCurrentPlayerRank(bank);
    if (rank == leaderboard->currentPlayerRank) {
        TextIn(leaderboardPlayerUIItem, "Score")->text = std::to_string(bank);
        leaderboardShownBank_ = bank;
        return;
    }
    const int amount = leaderboard->amountOfPeople;
    // Worked out before the refill below, which overwrites currentPlayerRank.
    const LeaderboardWindow before = WindowAround(leaderboard->currentPlayerRank, amount);
    const LeaderboardWindow after = WindowAround(rank, amount);
    ShowLeaderboardWindow(after, bank);
    // In this frame the prepared players stay where they were on the screen and the player's row takes its
    // new place among them; then the list slides under it until it is in the middle again.
    RectTransform* grid = leaderboardGrid->transform()->AsRect();
    // A first rank going from 40 to 37 moves the list by three pitches. The shift is added to the
    // current position, so a slide cut short goes on from where it was, while its target stays
    // absolute.
    grid->anchoredPosition.y += static_cast<float>(before.firstRank - after.firstRank) * LeaderboardPitch();
    Tweens::Kill(kSlideTweenId);
    TweenAnchoredPosition(grid, LeaderboardPositionFor(after.PlayerRow(), after.Rows()), kSlideSeconds)
        .SetEase(Ease::OutQuad)
        .SetId(kSlideTweenId);
}

float UIManager::LeaderboardPitch() const {
    return leaderboardGrid->cellSize.y + leaderboardGrid->spacing.y;
}

// Works in rows and converts back at the end: a view 500 high with a pitch of 100 shows 5 rows.
// The horizontal position is kept.
Vec2 UIManager::LeaderboardPositionFor(int row, int rows) const {
    const float visibleRows = leaderBoardParent->transform()->AsRect()->rect().size.y / LeaderboardPitch();
    const RectTransform* grid = leaderboardGrid->transform()->AsRect();
    return {grid->anchoredPosition.x, ScrollToCentre(row, rows, visibleRows) * LeaderboardPitch()};
}

void UIManager::CenterLeaderBoard() {
    if (!leaderboardGrid || !leaderboardPlayerUIItem) return;
    // A slide still running would pull the list away from the position set below.
    Tweens::Kill(kSlideTweenId);
    const auto& rows = leaderboardGrid->transform()->children();
    int above = 0;
    for (const Transform* row : rows) {
        if (row == leaderboardPlayerUIItem.get()) break;
        // Adds 1 for a live row and 0 for one waiting to be destroyed, which takes no place in the
        // list.
        above += IsRow(row);
    }
    leaderboardGrid->transform()->AsRect()->anchoredPosition =
        LeaderboardPositionFor(above, static_cast<int>(std::ranges::count_if(rows, IsRow)));
}

void UIManager::ClickLeaderBoardButton() {
    leaderBoardParent->activeInHierarchy() ? HideLeaderBoard() : ShowLeaderBoard();
}

void UIManager::ShowLeaderBoard() {
    leaderBoardParent->SetActive(true);
    CenterLeaderBoard();
}

void UIManager::HideLeaderBoard() {
    leaderBoardParent->SetActive(false);
}

void UIManager::UpdatePlayerPosInLeaderBoard(RectTransform* playerItem, int /*starsThatWillBeAdded*/) {
    // Stars climb the row one by one as each lands in it. Crowns are paid at once, so their climb is
    // counted here.
    if (leaderboardGrid && leaderboard && playerItem && RemoteConfigLoader::CoinSystem.IsEnabled)
        StartSequence(AnimCrownsClimb(leaderboardShownBank_));
}

Sequence UIManager::AnimCrownsClimb(int from) {
    co_await Wait(kCoinModeWaitSeconds);
    // Read after the wait, so whatever was banked in the meantime is part of the climb.
    const int to = R::get->m_Bank;
    for (float elapsed = 0;; elapsed += Time::deltaTime()) {
        ShowPlayerBankInLeaderboard(CountedTo(from, to, elapsed));
        // Tested after the row is updated, so the last update is made with the full climbing time
        // and the count doesn't stop a frame early.
        if (elapsed >= kClimbSeconds) break;
        co_await NextFrame();
    }
}

}  // namespace game
