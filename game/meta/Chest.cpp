/*
 * Carries one chest from the tap to the reveal. An accepted tap marks the chest open and passes it
 * to the room view; OpenChest starts the lid, and ChestOpened, called when the lid's animation
 * ends, goes through the view before the content is shown. SetUp puts all of this state back for
 * the next opening.
 */
#include "game/meta/Chest.h"

#include "game/meta/ChestHidder.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/ChestVisual.h"
#include "game/meta/KeyArea.h"

namespace game {
namespace {

/// Of the middle of a chest above its foot.
constexpr float kCentreHeight = 0.35f;

}  // namespace

void Chest::SetUp(ChestRoomView& view, float delay) {
    _chestRoomView = &view;
    _button->onClick.Clear();
    _button->onClick.Add(this, [this] { OnClick(); });
    isOpen = false;
    paid_ = false;
    unlockedBoardSkin_.reset();
    // A chest shut again shows nothing of what it held last time.
    if (_chestHidder) Destroy(_chestHidder->gameObject());
    if (chestVisual) chestVisual->SetUp(delay);
}

void Chest::OnClick() {
    if (isOpen || !_chestRoomView || !_chestRoomView->keyArea->IsAKeyAvailable()) return;
    // Set before the view is called, so a second tap while the lid is still opening is turned
    // away.
    isOpen = true;
    _chestRoomView->UseAKey(*this);
}

void Chest::OpenChest() {
    _button->onClick.Clear();
    if (chestVisual) chestVisual->Open();
}

void Chest::ChestOpened() {
    if (!_chestRoomView || paid_) return;
    paid_ = true;
    // The view goes first because the reveal uses the content and the unlocked skin as they stand
    // after this call.
    _chestRoomView->OpenChest(*this);
    ShowContent(_content);
}

void Chest::ShowContent(const RewardInfo& content) {
    const Prefab& look = content.amount < 2 ? chestHidderBig : chestHidderText;
    GameObject* made = look ? Instantiate(look, transform()) : nullptr;
    _chestHidder = made ? made->GetComponent<ChestHidder>() : nullptr;
    if (!_chestHidder) return;
    _chestHidder->Set(content, unlockedBoardSkin_);
    _chestHidder->Open();
}

void Chest::Clean() {
    if (chestVisual) chestVisual->Clean();
}

Vec3 Chest::VisualCentre() const {
    return chestVisual ? chestVisual->transform()->position() + Vec3(0, kCentreHeight, 0) : Vec3(0);
}

}  // namespace game
