#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "game/rules/ChestRewards.h"

namespace game {

class ChestHidder;
class ChestRoomView;
class ChestVisual;

/// One chest of the room: the place on screen that a tap opens it at, the 3D chest it stands for, and the
/// reveal of what it held.
class Chest : public Component {
public:
    bool isOpen = false;
    Ref<ChestVisual> chestVisual;
    /// Reveals: a big picture for a single reward, a picture with the amount for more.
    Prefab chestHidderBig, chestHidderText;
    Ref<Button> _button;

    /// Closed again, its idle wiggle starting after `delay` seconds.
    void SetUp(ChestRoomView& view, float delay);
    void OnClick();
    void OpenChest();
    /// The end of the lid's opening: it pays, then shows what it held.
    void ChestOpened();
    void ShowContent(const RewardInfo& content);
    void Clean();

    void SetContent(const RewardInfo& content) { _content = content; }
    void SetUnlockedBoardSkin(std::optional<int> skin) { unlockedBoardSkin_ = skin; }
    const RewardInfo& content() const { return _content; }
    /// Opened and paid: a chest whose lid is still opening has not paid yet.
    bool HasPaid() const { return paid_; }
    ChestHidder* reveal() const { return _chestHidder; }
    /// Where icons leave the chest from, in the world of the room's hall.
    Vec3 VisualCentre() const;

private:
    Ref<ChestHidder> _chestHidder;
    Ref<ChestRoomView> _chestRoomView;
    RewardInfo _content;
    std::optional<int> unlockedBoardSkin_;
    bool paid_ = false;
};

}  // namespace game
