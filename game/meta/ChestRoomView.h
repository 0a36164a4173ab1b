#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class BestRewardArea;
class Chest;
class ChestArea;
class ChestRoomAdapter;
class KeyArea;

/// What the chest room shows: the chests, the row of keys, the best reward and the star bank.
class ChestRoomView : public Component {
public:
    static constexpr float kCloseDelay = 1;

    Ref<Chest> currentChest;
    Ref<ChestArea> chestArea;
    Ref<KeyArea> keyArea;
    Ref<BestRewardArea> bestRewardArea;
    AudioClipPtr chestOpenSound;
    /// Keys per filling of the row.
    int keysMax = 3;
    /// Chests per opening.
    int chestsMax = 9;
    /// Shows the star bank.
    Ref<engine::Text> coins;
    Ref<ChestRoomAdapter> room;

    /// Every chest closed and a full row of keys, which the room then owes.
    void OnOpen();
    /// The keys that the row gains are owed too.
    void FillUpKeys();
    /// Spends a key on the chest, which then opens.
    void UseAKey(Chest& chest);
    /// The chest's lid has sprung open: it pays the next reward.
    void OpenChest(Chest& chest);
    /// Offers more keys when they have run out before the chests, and closes the room a moment after the
    /// last chest has paid.
    void OnChestOpened();
    Transform* Root() const;

protected:
    void OnDestroy() override;

private:
    Sequence CloseAfterTheLastChest();
    /// A board skin won in the last chest is greeted before the room goes.
    bool IsGreetingABoardSkin() const;

    bool _lastChestHasOpened = false;
    SequenceHandle _cancellationTokenSource;
};

}  // namespace game
