/*
 * Runs the chest room from opening to closing. Show prepares the rewards, switches off the
 * canvases beneath and hands over to the room view; each CollectReward pays the front of the
 * reward list and stores the result; Hide brings the scene back and runs the close action. Timed
 * steps are kept in handles, so that closing can stop them.
 */
#include "game/meta/ChestRoomAdapter.h"

#include "engine/store/Prefs.h"
#include "engine/tween/VisualTweens.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/meta/PopupNewBoard.h"
#include "game/meta/SkinVideo.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SoundManager.h"
#include "game/root/U.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

const Vec2 kIconSize(150, 150);
constexpr float kIconScatter = 200;

}  // namespace

ChestRoomAdapter* ChestRoomAdapter::Instance() {
    return _instance;
}

void ChestRoomAdapter::Awake() {
    if (_instance && _instance.get() != this) {
        // The hall is handled as an object of its own, so a surplus copy of the room has to remove
        // its hall as well.
        if (hall) Destroy(hall.get());
        return Destroy(gameObject());
    }
    _instance = this;
    gameObject()->DontDestroyOnLoad();
    if (hall) hall->DontDestroyOnLoad();
    SetHidden();
}

void ChestRoomAdapter::OnDestroy() {
    CancelLatestWait();
    noThanksWait_.Stop();
    // The switched-off canvases are not the room's own, so they must come back even if the room is
    // destroyed while open.
    UncoverScene();
    if (hall) Destroy(hall.get());
}

bool ChestRoomAdapter::CanOpen() const {
    return !IsShown() && R::get && canvasGroup;
}

// Callers check CanOpen() first: the root and the canvas group are used below without another
// test.
void ChestRoomAdapter::Show(Action onClose) {
    _callback = std::move(onClose);
    InitRewards();

    gameObject()->SetActive(true);
    SetActive(hall, true);
    CoverScene();
    canvasGroup->interactable = true;
    fadeIn_.Kill();
    // The fade starts from the alpha of 0 that SetHidden left.
    fadeIn_ = TweenAlpha(canvasGroup.get(), 1, kFadeSeconds).SetEase(Ease::Linear);

    SetActive(rvButton, false);
    SetActive(noThanksButton, false);
    if (chestRoomView) chestRoomView->OnOpen();
}

void ChestRoomAdapter::InitRewards() {
    _bestReward = defaultBestReward;
    // With 10 skins saved and 9 locked, 10 equals 9 + 1 and none has been won; with 8 locked, 10
    // differs from 9, so one has.
    const BoardSkinSave& owned = R::get->m_BoardSkinSave;
    // Only the free first board skin is owned while every other one is locked.
    const bool anyWon = owned.m_SaveState.size() != owned.GetLockedSkinIndexes().size() + 1;
    _rewardsLeft =
        RewardsOfAnOpening(defaultRewards, _bestReward, Config::ShopRemoteConfig.IsBoardSkinEnabled, anyWon);
}

void ChestRoomAdapter::Hide() {
    // Keys left in the row once every chest is open, or declined for none, open nothing more.
    ChestRoomKeysManager::SetKeysInTheRoom(0);
    // Must come before SetHidden: completing the fade brings alpha to 1, and SetHidden then takes
    // it to 0. In the other order the hidden room would keep an alpha of 1.
    CancelLatestWait();
    noThanksWait_.Stop();
    SetHidden();
    // The scene's canvases are on again by the time the close action runs.
    UncoverScene();
    // Whatever hides the room, its close action runs once.
    if (const Action callback = std::exchange(_callback, {})) callback();
}

void ChestRoomAdapter::SetHidden() {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    gameObject()->SetActive(false);
    SetActive(hall, false);
}

void ChestRoomAdapter::CoverScene() {
    const Canvas* own = gameObject()->GetComponent<Canvas>();
    // Loops over a copy of the list, so that switching canvases off cannot disturb the loop.
    for (Canvas* canvas : std::vector(Canvas::All())) {
        // Only canvases strictly below the room are covered. If the room sorts at 10000, one at
        // 9999 goes off and one at 10000 stays on.
        if (canvas == own || canvas->sortOrder >= own->sortOrder) continue;
        covered_.emplace_back(canvas);
        canvas->SetEnabled(false);
    }
}

void ChestRoomAdapter::UncoverScene() {
    // The list is emptied as it is taken, so a second call, as when the room is destroyed after
    // Hide, does nothing. Canvases that were destroyed in the meantime are skipped.
    for (const Ref<Canvas>& canvas : std::exchange(covered_, {})) {
        if (canvas) canvas->SetEnabled(true);
    }
}

void ChestRoomAdapter::CancelLatestWait() {
    // A fade cut short leaves the room fully shown, as it would have ended.
    fadeIn_.Complete();
    _cancellationTokenSource.Stop();
}

void ChestRoomAdapter::OnRVClicked() {
    ShowSkinVideo(this, kPlacement, [this](bool success) { OnComplete(success); });
}

void ChestRoomAdapter::OnComplete(bool success) {
    // A video that did not succeed leaves the buttons as they are, so the player can try again or
    // decline.
    if (!success) return;
    HideButtons();
    if (chestRoomView) chestRoomView->FillUpKeys();
}

void ChestRoomAdapter::ShowButtons() {
    SetActive(rvButton, true);
    SetActive(noThanksButton, false);
    // Showing the buttons again starts the three seconds from zero.
    noThanksWait_.Stop();
    noThanksWait_ = StartSequence(ShowNoThanksLater());
}

Sequence ChestRoomAdapter::ShowNoThanksLater() {
    co_await Wait(kNoThanksDelay);
    // Looks again after the wait, since declining makes sense only while the video is still on
    // offer.
    if (rvButton && rvButton->activeSelf()) SetActive(noThanksButton, true);
}

void ChestRoomAdapter::HideButtons() {
    noThanksWait_.Stop();
    SetActive(rvButton, false);
    SetActive(noThanksButton, false);
}

// Pays and stores first, then shows the popup or the flying icons. An empty result means either
// that no reward was left or that stars were paid.
std::optional<int> ChestRoomAdapter::CollectReward() {
    if (_rewardsLeft.empty()) return std::nullopt;
    const RewardInfo reward = _rewardsLeft.front();
    R& root = *R::get;
    // A skin reward needs board skins switched on and at least one still locked; otherwise it pays
    // its amount in stars. The skin given is the first locked one.
    const bool paysASkin = Config::ShopRemoteConfig.IsBoardSkinEnabled && reward.IsSkin &&
                           root.m_BoardSkinSave.IsAnySkinLocked();
    const std::optional<int> unlocked =
        paysASkin ? std::optional(root.m_BoardSkinSave.GetLockedSkinIndexes().front()) : std::nullopt;
    // The chest's key is spent with its reward: a kill leaves both or neither.
    Prefs::Together([&] {
        if (unlocked) {
            root.m_BoardSkinSave.UnlockSkin(*unlocked);
        } else {
            AddCurrency(reward.amount);
        }
        // The setter stops at zero, so a payment with no key in the row leaves 0, not -1.
        ChestRoomKeysManager::SetKeysInTheRoom(ChestRoomKeysManager::KeysInTheRoom() - 1);
    });
    if (unlocked) {
        if (root.ui && root.ui->PopupNewBoard) root.ui->PopupNewBoard->Show(*unlocked, nullptr);
    } else {
        if (OldGenericRewardAnimator* icons = OldGenericRewardAnimator::Instance()) {
            // A reward of 30 sends 30 icons and one of 200 sends 50; the full amount is passed
            // along with the icon count.
            icons->AnimateCurrency(reward.amount, std::min(reward.amount, kMostIcons), nullptr, bankIcon,
                                   kIconSize, false, true, nullptr, nullptr, 0, rewardLayer, kIconScatter);
        }
    }
    // Taken off before the view is told, so NextReward() already gives the following reward, or
    // null after the last.
    _rewardsLeft.erase(_rewardsLeft.begin());
    if (chestRoomView) chestRoomView->OnChestOpened();
    _cancellationTokenSource = StartSequence(PlayBigGemLater());
    return unlocked;
}

Sequence ChestRoomAdapter::PlayBigGemLater() {
    co_await Wait(kBigGemDelay);
    PlaySound(bigGemSound);
}

Camera* ChestRoomAdapter::RoomCamera() const {
    return hall ? hall->GetComponentInChildren<Camera>() : nullptr;
}

void ChestRoomAdapter::AddCurrency(int amount) {
    if (R::get) R::get->AddStars(amount);
}

bool ChestRoomAdapter::IsInAB() {
    return Config::ChestRoomConfig.IsEnabled;
}

int ChestRoomAdapter::GetCurrentLevel() {
    return R::get ? R::get->lastLevelFinished : 0;
}

void ChestRoomAdapter::DoVibrateMedium() {
    HapticManager::Play(HapticForce::Medium);
}

void ChestRoomAdapter::PlaySound(const AudioClipPtr& clip) {
    if (SoundManager::get && clip) SoundManager::get->PlayExternalSound(clip);
}

}  // namespace game
