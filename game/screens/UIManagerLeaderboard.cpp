#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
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
/// Where the row drops when its new rank is above every row of the window.
constexpr int kSlotAboveTheWindow = 3;
constexpr float kCoinModeWaitSeconds = 0.5f;
/// The row is lifted over the others while they slide under it.
constexpr float kLiftedScale = 1.06f;
constexpr float kLiftSeconds = 0.15f;

Text* TextIn(const Transform* row, const char* child) {
    const Transform* element = row->Find(child);
    return element ? element->gameObject()->GetComponentInChildren<Text>() : nullptr;
}

Image* ImageIn(const Transform* row, const char* child) {
    const Transform* element = row->Find(child);
    return element ? element->gameObject()->GetComponentInChildren<Image>() : nullptr;
}

void Switch(Component* part, bool enabled) {
    if (part) part->SetEnabled(enabled);
}

bool IsRow(const Transform* child) {
    return child->gameObject()->activeSelf();
}

}  // namespace

int UIManager::BankBeforeWinReward() const {
    const R& root = *R::get;
    if (!root.won || !root.levelManager) return root.m_Bank;
    // The win is banked before its reward flies in.
    const int reward = RemoteConfigLoader::CoinSystem.IsEnabled ? WinPayout::Crowns(score) : StarReward();
    return SaturatingAdd(root.m_Bank, -reward);
}

RectTransform* UIManager::AddLeaderboardRow(const std::string& placement, const std::string& name,
                                            int points) {
    RectTransform* row =
        Instantiate(leaderboardItemPrefab, leaderboardGrid->transform())->transform()->AsRect();
    TextIn(row, "Placement")->text = placement;
    Text* shownName = TextIn(row, "PlayerName");
    shownName->richText = false;
    shownName->text = name;
    TextIn(row, "Score")->text = std::to_string(points);
    return row;
}

RectTransform* UIManager::AddPlayerRow(int placement, int bank, bool withFlag) {
    RectTransform* row = AddLeaderboardRow(std::to_string(placement), StoredUsername(), bank);
    ImageIn(row, "face")->color = U::HexToColor(kPlayerColour);
    row->gameObject()->GetComponent<Image>()->color = U::HexToColor(kPlayerEdgeColour);
    if (!withFlag) SetActive(row->Find("flag"), false);
    return row;
}

RectTransform* UIManager::InitLeaderBoard() {
    if (!leaderboardGrid || !leaderboard) return leaderboardPlayerUIItem;
    const int bank = BankBeforeWinReward();
    const int rank = leaderboard->GetCurrentPlayerRank(bank);
    leaderboard->currentPlayerRank = rank;
    for (Transform* old : leaderboardGrid->transform()->children()) {
        old->gameObject()->SetActive(false);
        Destroy(old->gameObject());
    }

    const LeaderboardWindow window = WindowAround(rank, leaderboard->amountOfPeople);
    windowFirstRank_ = window.first + 1;
    RectTransform* player = nullptr;
    for (int i = window.first; i < window.end; ++i) {
        const FakeUser& entry = leaderboard->leaderboard[i];
        if (!player && entry._rank == rank) player = AddPlayerRow(rank, bank, true);
        RectTransform* row =
            AddLeaderboardRow(std::to_string(entry._rank + (player ? 1 : 0)), entry._username, entry._score);
        ImageIn(row, "flag")->sprite = entry._flag;
    }
    // Below every prepared player: last, after all of them.
    if (!player) player = AddPlayerRow(leaderboard->amountOfPeople + 1, bank, false);
    leaderboardGrid->Arrange();
    return player;
}

float UIManager::LeaderboardPitch() const {
    return leaderboardGrid->cellSize.y + leaderboardGrid->spacing.y;
}

Vec2 UIManager::LeaderboardPositionFor(int row, int rows) const {
    const float visibleRows = leaderBoardParent->transform()->AsRect()->rect().size.y / LeaderboardPitch();
    const RectTransform* grid = leaderboardGrid->transform()->AsRect();
    return {grid->anchoredPosition.x, ScrollToCentre(row, rows, visibleRows) * LeaderboardPitch()};
}

void UIManager::CenterLeaderBoard() {
    if (!leaderboardGrid || !leaderboardPlayerUIItem) return;
    const auto& rows = leaderboardGrid->transform()->children();
    leaderboardGrid->transform()->AsRect()->anchoredPosition = LeaderboardPositionFor(
        leaderboardPlayerUIItem->GetSiblingIndex(), static_cast<int>(std::ranges::count_if(rows, IsRow)));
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

std::optional<int> UIManager::RowShowingRank(int rank) const {
    std::optional<int> found;
    for (const Transform* row : leaderboardGrid->transform()->children()) {
        const Text* placement = IsRow(row) ? TextIn(row, "Placement") : nullptr;
        if (placement && ParseInt(placement->text) == rank) found = row->GetSiblingIndex();
    }
    return found;
}

void UIManager::UpdatePlayerPosInLeaderBoard(RectTransform* playerItem, int starsThatWillBeAdded) {
    if (leaderboardGrid && leaderboard && playerItem)
        StartSequence(AnimPlayerPosInLeaderBoard(playerItem, starsThatWillBeAdded));
}

Sequence UIManager::AnimPlayerPosInLeaderBoard(Ref<RectTransform> playerItem, int /*starsThatWillBeAdded*/) {
    // The double-stars video's climb starts from where the win's ended.
    co_await Until([this] { return !climbing_; });
    const int previous = leaderboard->currentPlayerRank;
    // The reward was banked with the win; it is only still on its way to the row.
    const int future = leaderboard->GetCurrentPlayerRank(R::get->m_Bank);
    if (!playerItem || future >= previous) co_return;
    climbing_ = true;

    const int target = RowShowingRank(future).value_or(kSlotAboveTheWindow);
    Transform* grid = leaderboardGrid->transform();
    Transform* slot = Instantiate(leaderboardItemPrefab, grid)->transform();
    slot->SetSiblingIndex(target);
    for (const char* child : {"Placement", "PlayerName"}) Switch(TextIn(slot, child), false);
    for (const char* child : {"face", "flag", "frame"}) Switch(ImageIn(slot, child), false);
    Switch(slot->gameObject()->GetComponent<Image>(), false);
    SetActive(slot->Find("Score"), false);

    if (RemoteConfigLoader::CoinSystem.IsEnabled) {
        co_await Wait(kCoinModeWaitSeconds);
    } else {
        co_await Until([this] { return starsAdding <= 0; });
    }
    // The rank this climb goes to, not that of the bank now: a video may have banked more meanwhile, and
    // its own climb starts from here.
    leaderboard->currentPlayerRank = future;
    if (!playerItem) co_return;

    // It stays where it is on the screen while the list slides under it to its new place.
    playerItem->SetParent(grid->parent(), true);
    leaderboardGrid->Arrange();
    RectTransform* gridRect = grid->AsRect();
    const Vec2 slide =
        LeaderboardPositionFor(target, static_cast<int>(std::ranges::count_if(grid->children(), IsRow)));
    const float rise = (slide.y - gridRect->anchoredPosition.y) * grid->parent()->lossyScale().y;
    TweenScale(playerItem, kLiftedScale, kLiftSeconds);
    // Near either end of the list the window cannot centre the slot, so the row moves to it.
    TweenPosition(playerItem, slot->position() + Vec3(0, rise, 0), kClimbSeconds).SetEase(Ease::OutQuad);
    TweenAnchoredPosition(gridRect, slide, kClimbSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([this, playerItem, target] {
            if (playerItem) PutPlayerItemBackInGrid(playerItem, target);
        });

    Text* placement = TextIn(playerItem, "Placement");
    for (float elapsed = 0;; elapsed += Time::deltaTime()) {
        placement->text = std::to_string(ClimbingRank(previous, future, elapsed));
        if (elapsed >= kClimbSeconds) break;
        co_await NextFrame();
        if (!playerItem) co_return;
    }
}

void UIManager::PutPlayerItemBackInGrid(RectTransform* playerItem, int index) {
    Transform* grid = leaderboardGrid->transform();
    if (index >= 0 && index < std::ssize(grid->children())) {
        GameObject* slot = grid->children()[index]->gameObject();
        slot->SetActive(false);
        Destroy(slot);
    }
    playerItem->SetParent(grid);
    playerItem->SetSiblingIndex(index);
    TweenScale(playerItem, 1, kLiftSeconds);
    RenumberLeaderboard(playerItem);
    leaderboardGrid->Arrange();
    climbing_ = false;
}

void UIManager::RenumberLeaderboard(const Transform* playerItem) {
    int prepared = 0;
    bool belowThePlayer = false;
    for (const Transform* row : leaderboardGrid->transform()->children()) {
        if (!IsRow(row)) continue;
        Text* placement = TextIn(row, "Placement");
        if (row == playerItem) {
            placement->text = std::to_string(leaderboard->currentPlayerRank);
            belowThePlayer = true;
            continue;
        }
        placement->text = std::to_string(windowFirstRank_ + prepared++ + (belowThePlayer ? 1 : 0));
    }
}

}  // namespace game
