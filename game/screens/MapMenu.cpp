/*
 * Builds a map of level nodes around the player's progress: the finished levels, the next one, and
 * a stretch of locked ones ahead. After a win the next node starts locked and a sequence opens it
 * while the map glides into place. The list holds the nodes in level order, level n at index n -
 * 1, and the sequence relies on that. The same screen starts the swipe mission, whose start time
 * is stored to drive the cooldown on its button.
 */
#include "game/screens/MapMenu.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/LevelManager.h"
#include "game/root/AnalyticsHelper.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SceneNames.h"
#include "game/rules/MissionCooldown.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MissionButton.h"
#include "game/screens/PlayerNameBox.h"
#include "game/screens/SagaMapMenu.h"
#include "game/screens/UIManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

constexpr char kLastTimeSwipeStarted[] = "LastTimeSwipeStarted";
constexpr char kMissionVideo[] = "RV_StartMission";
constexpr float kLockSeconds = 0.6f;
constexpr float kLockOvershoot = 2.1f;

/// Moves the element's bottom-left corner and leaves its top-right one where it is.
void SetOffsetMin(RectTransform& element, Vec2 offset) {
    // With size 100, pivot 0.5 and position 0 the corner is at -50. Moving it to -20 is a shift of
    // 30: the size becomes 70 and the position 15, which leaves the far corner at 50.
    const Vec2 shift = offset - (element.anchoredPosition - element.sizeDelta * element.pivot);
    element.sizeDelta -= shift;
    element.anchoredPosition += shift * (Vec2(1) - element.pivot);
}

/// InBack with an overshoot of its own.
std::function<float(float)> InBack(float overshoot) {
    // Negative until t reaches overshoot / (overshoot + 1), about 0.68 for 2.1, and 1 at the end.
    // On a scale going to 0 this swells the icon before it shrinks.
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

void SetPathFill(ItemMap& node, float fill) {
    if (node.path) node.path->fillAmount = fill;
}

}  // namespace

void MapMenu::Init() {
    gameObject()->SetActive(true);
    // Fetched before SetupMap, which takes the cell height from it.
    gridLayout = gridHolder->gameObject()->GetComponent<GridLayout>();
    if (missionButton) {
        const int last = Prefs::GetInt(kLastTimeSwipeStarted);
        const int now = LocalSecondsOfDay();
        // Unlike the main map's, this one is not held back by the unlock level or by bosses played as
        // missions.
        const MissionButtonState state = MissionStateAtMapStart({
            .bossSwipe = false,
            .lastLevelFinished = 0,
            .unlockLevel = 0,
            .now = now,
            .lastStart = last,
            .cooldownSeconds = R::get->settings->cooldownTimerSwipe,
        });
        state == MissionButtonState::Free ? missionButton->Activate() : missionButton->SetOnTimer(last, now);
    }
    SetupMap();
    MainMenu::StartMusic();
    if (nameBox) nameBox->SetName();
    sdk::Brindlecore::ShowBanner(nullptr);
}

ItemMap* MapMenu::AddNode() {
    ItemMap* node = Instantiate(mapItemPrefab, gridHolder)->GetComponent<ItemMap>();
    listItemMap.push_back(node);
    return node;
}

// Can be run again: the old nodes are dropped and the map is rebuilt from the last finished level.
void MapMenu::SetupMap() {
    const R& root = *R::get;
    const int L = root.lastLevelFinished;
    const auto boss = [&](int index) { return root.levelManager->CheckIfBossID(index); };
    const int starsEvery = root.settings->starsEveryXLevels;
    // Tests for zero first, since a remainder by zero is undefined; zero or less means no stars.
    const auto star = [&](int level) { return starsEvery > 0 && level % starsEvery == 0; };

    // The list is emptied at once so that the new nodes start at index 0.
    for (const Ref<ItemMap>& old : std::exchange(listItemMap, {})) {
        if (old) Destroy(old->gameObject());
    }
    // The engine's scroll views stop at the content's ends rather than moving elastically, which would
    // show a few more nodes past the last.
    constexpr int e = 0;

    // The boss check takes the index from 0, while Setup and the star rule take the level from 1.
    for (int index = 0; index < L; ++index)
        AddNode()->Setup(index + 1, LevelMapState::Played, boss(index), false);
    ItemMap* next = AddNode();
    const float H = gridLayout->cellSize.y;
    // The sequence gets L as an index: the node of level L + 1, which is already in the list.
    if (ReloadSceneSettings::clickedHomeAfterWinningLevel) {
        next->Setup(L + 1, LevelMapState::Locked, boss(L), star(L + 1));
        StartSequence(TweenToNewUnlock(L, H));
    } else {
        next->Setup(L + 1, LevelMapState::Current, boss(L), star(L + 1));
    }
    for (int n = L + 2; n <= L + kLockedAhead + 1 + e; ++n)
        AddNode()->Setup(n, LevelMapState::Locked, boss(n - 1), star(n));

    // The grid's children are the nodes made so far, the ones of an earlier set-up being destroyed only at
    // the end of the frame.
    const auto children = static_cast<float>(listItemMap.size());
    // Thirty nodes put the grid's lower edge at -25 cells, with the upper one unmoved.
    SetOffsetMin(*gridHolder, {0, H * (static_cast<float>(e) - children + 5)});
    if (L == 0) SetOffsetMin(*sagamap, {0, H});
    // Replaces the position left by the resize and keeps the size: after ten finished levels the
    // grid sits at -8 cells.
    gridHolder->anchoredPosition = {0, H * static_cast<float>(2 - L)};
}

// t gains twice the frame time, so the glide lasts about half a second. In its first half the
// previous node's path fills from 0.5 to 1; in the second the new node's path is held at half.
Sequence MapMenu::TweenToNewUnlock(int itemID, float cellHeight) {
    Ref<ItemMap> node = listItemMap.at(itemID);
    // The first level has no node before it, and no path to fill.
    Ref<ItemMap> previous = itemID > 0 ? listItemMap.at(itemID - 1) : Ref<ItemMap>();
    SetPathFill(*node, 0);
    if (previous) SetPathFill(*previous, 0.5f);
    float t = 0;
    while (t <= 0.5f) {
        SetOffsetMin(*sagamap, {0, cellHeight * (1 - t)});
        if (previous) SetPathFill(*previous, 0.5f + 0.5f * std::min(1.0f, 2 * t));
        co_await NextFrame();
        t += 2 * Time::deltaTime();
    }
    // Frames rarely end exactly on 0.5, so the full value is set here.
    if (previous) SetPathFill(*previous, 1);
    while (t <= 1) {
        SetOffsetMin(*sagamap, {0, cellHeight * (1 - t)});
        if (node) SetPathFill(*node, 0.5f);
        co_await NextFrame();
        t += 2 * Time::deltaTime();
    }
    // The node may have been destroyed during the waits, by a rebuild for one.
    if (!node) co_return;
    SetPathFill(*node, 0.5f);
    TweenScale(node->lockIcon->transform(), 0, kLockSeconds).SetEase(InBack(kLockOvershoot)).OnComplete([] {
        HapticManager::Play(HapticForce::Medium);
    });
    // As long as the lock's shrink, so the node turns current once the lock is gone.
    co_await Wait(kLockSeconds);
    if (node) node->FlashToCurrent(nullptr);
}

// While the cooldown runs the mission costs a video; otherwise, or with no button, it starts
// directly.
void MapMenu::Mission() {
    missionButton && missionButton->onTimer ? static_cast<void>(StartSequence(AnimMissionForVideo()))
                                            : StartMission();
}

Sequence MapMenu::AnimMissionForVideo() {
    co_await R::get->ShowAndWaitForRewardedVideo(kMissionVideo);
    // A video closed early starts nothing and leaves the cooldown as it was.
    if (R::get->watchedRVTillTheEnd) StartMission();
}

void MapMenu::StartMission() {
    AnalyticsHelper::TrackCustomEvent("MissionClicked");
    // Init reads this back as the last start when it sets the button's timer.
    Prefs::SetInt(kLastTimeSwipeStarted, LocalSecondsOfDay());
    SceneManager::LoadScene(scenes::kMainSwipe);
}

void MapMenu::PressPlayButton() {
    const int L = R::get->lastLevelFinished;
    // L + 1 is the level about to be played, so levels 20, 30, 40 and so on start as missions, but
    // level 10 does not.
    if (Config::BossSwipeConfig.IsEnabled && L >= 19 && (L + 1) % 10 == 0) return StartMission();
    R::get->ui->SwitchToMainBoard();
}

}  // namespace game
