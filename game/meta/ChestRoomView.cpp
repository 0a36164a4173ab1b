/*
 * Runs a visit to the chest room, from shut chests and a full row of keys until the room hides
 * itself. UseAKey spends a key and starts a chest, OpenChest fills it and collects its reward, and
 * OnChestOpened then waits, offers keys or starts the closing sequence. The view also keeps the
 * stored count of owed keys in step whenever it fills the row.
 */
#include "game/meta/ChestRoomView.h"

#include "game/meta/BestRewardArea.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/KeyArea.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/meta/PopupNewBoard.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/screens/UIManager.h"

namespace game {

void ChestRoomView::OnOpen() {
    _lastChestHasOpened = false;
    // A close still pending from an earlier opening would clean the new grid and hide the room.
    _cancellationTokenSource.Stop();
    chestArea->FillGrid(chestsMax, *this);

    const R& root = *R::get;
    const std::vector<int> locked = root.m_BoardSkinSave.GetLockedSkinIndexes();
    // The first locked skin is shown only if its index lies within the authored skins; otherwise
    // the picture is that of the best reward.
    const bool showsABoardSkin = RemoteConfigLoader::ShopRemoteConfig.IsBoardSkinEnabled && !locked.empty() &&
                                 locked.front() < std::ssize(root.settings->boardSkins);
    const std::string picture = showsABoardSkin
                                    ? root.settings->boardSkins[locked.front()].m_SquareIconPreview
                                    : room->BestReward().sprite;
    bestRewardArea->SetUp({picture}, kWhite);
    coins->text = std::to_string(root.m_Bank);
    keyArea->SetKeys(keysMax);
    ChestRoomKeysManager::SetKeysInTheRoom(keyArea->AvailableKeys());
}

void ChestRoomView::FillUpKeys() {
    const int before = keyArea->AvailableKeys();
    keyArea->SetKeys(keysMax);
    // Only the gain is added, because chests still opening are owed as well. With one such chest
    // and an empty row, 1 is stored; a refill to 3 keys makes it 1 + 3 - 0 = 4, where storing the
    // row alone would lose that chest.
    ChestRoomKeysManager::SetKeysInTheRoom(ChestRoomKeysManager::KeysInTheRoom() + keyArea->AvailableKeys() -
                                           before);
}

void ChestRoomView::UseAKey(Chest& chest) {
    if (keyArea->UseAKey()) chest.OpenChest();
}

void ChestRoomView::OpenChest(Chest& chest) {
    currentChest = &chest;
    const RewardInfo* next = room->NextReward();
    // When there is no next reward the chest gets an empty one, not the content of an earlier
    // opening.
    chest.SetContent(next ? *next : RewardInfo{});
    // The icons burst out of the chest as the room's camera shows it.
    const Camera* camera = room->RoomCamera();
    OldGenericRewardAnimator* icons = OldGenericRewardAnimator::Instance();
    if (camera && icons && chest.chestVisual)
        icons->SetDefaultOriginPosition(Vec3(Vec2(camera->WorldToScreenPoint(chest.VisualCentre())), 0));

    ChestRoomAdapter::DoVibrateMedium();
    chest.SetUnlockedBoardSkin(room->CollectReward());
    // Read after CollectReward, so that the text includes what the reward has just added to the
    // bank.
    coins->text = std::to_string(R::get->m_Bank);
    ChestRoomAdapter::PlaySound(chestOpenSound);
}

void ChestRoomView::OnChestOpened() {
    if (chestArea->IsChestAvailable()) {
        // With chests left and a key in the row there is nothing to do but wait for the player.
        if (!keyArea->IsAKeyAvailable()) room->ShowButtons();
        return;
    }
    // A further call after the last chest must not restart the closing delay.
    if (_lastChestHasOpened) return;
    _lastChestHasOpened = true;
    _cancellationTokenSource = StartSequence(CloseAfterTheLastChest());
}

Sequence ChestRoomView::CloseAfterTheLastChest() {
    co_await Wait(kCloseDelay);
    // Neither a chest still opening nor the greeting of a board skin is cut short by the room going.
    co_await Until([this] { return chestArea->HaveAllOpenChestsPaid() && !IsGreetingABoardSkin(); });
    chestArea->Clean();
    room->Hide();
}

bool ChestRoomView::IsGreetingABoardSkin() const {
    const UIManager* ui = R::get ? R::get->ui.get() : nullptr;
    return ui && ui->PopupNewBoard && ui->PopupNewBoard->gameObject()->activeInHierarchy();
}

Transform* ChestRoomView::Root() const {
    return currentChest ? currentChest->transform() : nullptr;
}

void ChestRoomView::OnDestroy() {
    _cancellationTokenSource.Stop();
    // The parts are tested one by one, as each may already be gone when the view is destroyed.
    if (chestArea) chestArea->Clean();
    if (keyArea) keyArea->Dispose();
    if (bestRewardArea) bestRewardArea->SetUp({}, kWhite);
}

}  // namespace game
