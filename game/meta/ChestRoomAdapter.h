#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Prelude.h"
#include "game/rules/ChestRewards.h"

namespace game {

class ChestRoomView;

/// The chest room: a hall of closed chests over the whole screen, a key for each chest the player picks,
/// and a prepared list of rewards that the chests pay in the order they are opened. It lives for the whole
/// run, hidden between openings; a later copy removes itself.
class ChestRoomAdapter : public Component {
public:
    static constexpr char kPlacement[] = "ChestRoom";
    /// Over every screen of the scenes, under the popup that greets a board skin won here.
    static constexpr int kSortOrder = 10000;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kNoThanksDelay = 3;
    static constexpr float kBigGemDelay = 0.1f;
    static constexpr int kMostIcons = 50;

    // Authored with the room.
    Ref<CanvasGroup> canvasGroup;
    Ref<ChestRoomView> chestRoomView;
    Ref<GameObject> rvButton, noThanksButton;
    /// The rewards of one opening, the best one left out.
    std::vector<RewardInfo> defaultRewards;
    RewardInfo defaultBestReward;
    AudioClipPtr bigGemSound;
    /// The 3D hall that the room's camera shows, shown and hidden with the room.
    Ref<GameObject> hall;
    /// While the room covers the scene, reward icons fly over it to its own count of stars.
    Ref<Transform> rewardLayer;
    Ref<RectTransform> bankIcon;

    static ChestRoomAdapter* Instance();

    bool IsShown() const { return gameObject()->activeSelf(); }
    /// Not while it is open already, nor outside a scene with a root.
    bool CanOpen() const;
    /// Opens the room; `onClose` runs once when it closes.
    void Show(Action onClose);
    void Hide();
    void OnRVClicked();
    void OnComplete(bool success);
    void OnNoThanksClicked() { Hide(); }
    void ShowButtons();
    void HideButtons();
    /// The reward the next chest pays, or null once all are paid.
    const RewardInfo* NextReward() const { return _rewardsLeft.empty() ? nullptr : &_rewardsLeft.front(); }
    const RewardInfo& BestReward() const { return _bestReward; }
    const std::vector<RewardInfo>& rewardsLeft() const { return _rewardsLeft; }
    /// Pays the next reward. Returns the board skin it unlocked, if it did.
    std::optional<int> CollectReward();
    /// The room's own camera, which frames the hall.
    Camera* RoomCamera() const;

    static void AddCurrency(int amount);
    static bool IsInAB();
    static int GetCurrentLevel();
    static void DoVibrateMedium();
    static void PlaySound(const AudioClipPtr& clip);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitRewards();
    void SetHidden();
    /// The room takes the screen: the canvases under it are switched off until it hides.
    void CoverScene();
    void UncoverScene();
    /// The fade and the timed sound, which hiding cuts short.
    void CancelLatestWait();
    Sequence ShowNoThanksLater();
    Sequence PlayBigGemLater();

    RewardInfo _bestReward;
    Action _callback;
    std::vector<RewardInfo> _rewardsLeft;
    SequenceHandle _cancellationTokenSource;
    Tween fadeIn_;
    /// The decline button's wait has a handle of its own, so that no other wait can let a stale one run.
    SequenceHandle noThanksWait_;
    std::vector<Ref<Canvas>> covered_;

    static inline Ref<ChestRoomAdapter> _instance;
};

}  // namespace game
