/*
 * Runs the level map page. Init settles the mission button and looks up the event manager, so it
 * comes before either set-up. SetupInstant and SetupWithTween fill the nodes from the last
 * finished level and fit the scroll content; the map events start at once or, after an animated
 * unlock, when the new node has flashed. Starting a mission stores the time of day, which the next
 * Init reads to choose between a hidden, free or counting button.
 */
#include "game/screens/SagaMapMenu.h"

#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/root/AnalyticsHelper.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/rules/LevelMapRules.h"
#include "game/rules/MissionCooldown.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MissionButton.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

constexpr char kMissionVideo[] = "RV_Mission";
constexpr float kBeforeUnlockSeconds = 0.4f;
constexpr float kUnlockScrollSeconds = 0.9f;
/// Where the unlock leaves the view: one node further up the path.
constexpr float kUnlockScrollPosition = 0.131f;

// The level that opens the swipe mission differs while the cube shooter configuration is on.
int UnlockLevel() {
    const GameSettings& settings = *R::get->settings;
    return Config::CubeShooterConfig.IsEnabled ? settings.levelUnlockSwipeForCubeAB
                                               : settings.levelUnlockSwipe;
}

void Place(const Ref<Image>& image, Vec2 anchoredPosition) {
    if (image) image->rectTransform()->anchoredPosition = anchoredPosition;
}

// Keeps the alpha the image already has, so a translucent image stays translucent in its new
// colour.
void Paint(const Ref<Image>& image, Color color) {
    if (image) image->color = color.WithAlpha(image->color.a);
}

}  // namespace

int LocalSecondsOfDay() {
    using namespace std::chrono;
    const DateTime now = Platform::Current().clock.LocalNow();
    // Taking off the whole days leaves the time since midnight. The result falls back to 0 at
    // midnight, so a stored start can be larger than the current time.
    const hh_mm_ss time(floor<seconds>(now - floor<days>(now)));
    return SecondsOfDay(static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                        static_cast<int>(time.seconds().count()));
}

void SagaMapMenu::Init() {
    if (missionButton) {
        const MissionButtonState state = MissionStateAtMapStart({
            .bossSwipe = Config::BossSwipeConfig.IsEnabled,
            .lastLevelFinished = R::get->lastLevelFinished,
            .unlockLevel = UnlockLevel(),
            .now = LocalSecondsOfDay(),
            .lastStart = Prefs::GetInt(keys::kLastTimeSwipeStarted),
            .cooldownSeconds = R::get->settings->cooldownTimerSwipe,
        });
        switch (state) {
            case MissionButtonState::Hidden:
                missionButton->gameObject()->SetActive(false);
                break;
            case MissionButtonState::Free:
                missionButton->Activate();
                break;
            case MissionButtonState::OnTimer:
                missionButton->SetOnTimer(Prefs::GetInt(keys::kLastTimeSwipeStarted), LocalSecondsOfDay());
                break;
        }
    }
    if (Config::SagaMapConfig.IsEventEnabled)
        MapEventManager = gameObject()->GetComponent<SagaMapEventManager>();
}

void SagaMapMenu::Hide() {
    gameObject()->SetActive(false);
}

void SagaMapMenu::ShowBackdrop(int nodeIndex, int levelNumber) {
    // Nodes are handled in rising order and share the same three images, so the last node that has
    // a backdrop decides the colours and the height. A node without one leaves them as they are.
    const std::vector<Color>& colours = R::get->settings->sagamapBackgroundColors;
    const std::optional<ZoneBackdrop> zone = ZoneBackdropAt(levelNumber, static_cast<int>(colours.size()));
    if (!zone) return;
    Paint(background, colours[zone->background]);
    Paint(secondBackground, colours[zone->next]);
    Paint(backgroundTransition, colours[zone->next]);
    const Vec2 node = listItems[nodeIndex]->rectTransform->anchoredPosition;
    Place(secondBackground, {0, node.y});
    Place(backgroundTransition, {0, node.y});
}

void SagaMapMenu::SetUpNodes(bool unlocking) {
    const int last = R::get->lastLevelFinished;
    const int starsEvery = R::get->settings->starsEveryXLevels;
    const bool zones = Config::FlowChange.IsEnabled;
    for (const Ref<Image>* image : {&background, &secondBackground, &backgroundTransition})
        SetActive(image->get(), zones);
    const std::vector<Color>& colours = R::get->settings->sagamapBackgroundColors;
    // Without a tenth level in view, the map has the colour of the levels it shows.
    if (zones && !colours.empty() && !listItems.empty()) {
        // A starting colour taken from the first node; the loop below paints over it when a node
        // has a backdrop of its own.
        const int first = InstantNode(0, last, starsEvery).levelNumber;
        Paint(background, colours[ZoneColourIndex(first, static_cast<int>(colours.size()))]);
    }
    for (int i = 0; i < std::ssize(listItems); ++i) {
        // The unlocking variant shows the map as it stood before the new level opened, so that the
        // animation has a change to play.
        const MapNodeSetup node =
            unlocking ? UnlockingNode(i, last, starsEvery) : InstantNode(i, last, starsEvery);
        listItems[i]->Setup(node.levelNumber, node.state, R::get->CheckIfBossID(node.bossIndex),
                            node.hasStar);
        if (zones) ShowBackdrop(i, node.levelNumber);
    }
}

void SagaMapMenu::SetupInstant() {
    SetUpNodes(false);
    FitContent(CurrentNodeIndex(R::get->lastLevelFinished));
    InitMapEvents();
}

void SagaMapMenu::SetupWithTween() {
    // At the very start no level lies behind the player to unlock from.
    const std::optional<int> justWon = JustWonNodeIndex(R::get->lastLevelFinished);
    // The animation also lights the node after the one just won, so that node must exist. With 5
    // nodes, index 4 gives 4 + 1 >= 5 and the map is set up without animation.
    if (!justWon || *justWon + 1 >= std::ssize(listItems)) return SetupInstant();
    SetUpNodes(true);
    // The path has to start empty for TweenFillPath to have something to fill.
    listItems[*justWon]->ForceEmptyPath();
    // Focuses on the level just won, not the new one, so the view starts where the scroll sets
    // off.
    FitContent(*justWon);
    StartSequence(AnimUnlockNewLevel(*justWon));
}

void SagaMapMenu::FitContent(int focusIndex) {
    if (listItems.empty() || !scrollableContent || !scrollView) return;
    // The old offset goes in and the result replaces it, so a later call works from the value
    // stored here.
    offsetBottom = OffsetBottomFor(focusIndex, offsetBottom);
    const float top = std::abs(listItems.back()->rectTransform->anchoredPosition.y);
    // Space below the first node, the gaps between nodes, and the margin above the last one. With
    // an offset of 200, 6 nodes and the last at y = -300, the height is 200 + 300 + 5 * 500 =
    // 3000.
    scrollableContent->sizeDelta.y =
        offsetBottom + top + static_cast<float>(listItems.size() - 1) * kNodeSpacing;
    // Set after the height, because a normalized position is a share of the scrollable range.
    scrollView->SetNormalizedPosition(ScrollPositionFor(focusIndex));
}

// After 0.4 s the scroll and the path fill start together. The second wait lasts as long as the
// scroll, so the next node flashes at about 1.3 s, and the map events begin from that flash's
// callback.
Sequence SagaMapMenu::AnimUnlockNewLevel(int justWon) {
    co_await Wait(kBeforeUnlockSeconds);
    ScrollRect* view = scrollView;
    Tweens::To(
        view, [view] { return view->normalizedPosition(); },
        [view](float position) { view->SetNormalizedPosition(position); }, kUnlockScrollPosition,
        kUnlockScrollSeconds)
        .SetEase(Ease::OutQuad);
    listItems[justWon]->TweenFillPath();
    co_await Wait(kUnlockScrollSeconds);
    listItems[justWon + 1]->FlashToCurrent([this] { InitMapEvents(); });
}

void SagaMapMenu::InitMapEvents() {
    // Both set-ups end here, so the manager receives the map with its nodes already filled in.
    if (Config::SagaMapConfig.IsEventEnabled && MapEventManager) MapEventManager->Init(*this);
}

void SagaMapMenu::ClickPlayButton() {
    AnalyticsHelper::PlayFromSagaMapEvent();
    MainMenu* menu = R::get->mainMenu;
    if (!menu) return;
    // With boss swipe on and a big level every 10, level 20 leaves remainder 0 and starts as a
    // swipe; level 21 starts as a sort.
    const bool bossAsSwipe = Config::BossSwipeConfig.IsEnabled &&
                             R::get->CurrentLevel() % R::get->settings->bigLevelsEveryXLevels == 0;
    bossAsSwipe ? menu->StartSwipe() : menu->StartSort();
}

void SagaMapMenu::OnClickMissionButton() {
    // onTimer is read at the tap, so a countdown that ended while the map was open needs no video.
    if (missionButton && missionButton->onTimer) {
        StartSequence(AnimMissionForVideo());
    } else {
        StartMission();
    }
}

Sequence SagaMapMenu::AnimMissionForVideo() {
    co_await R::get->ShowAndWaitForRewardedVideo(kMissionVideo);
    // A video closed early changes nothing: the mission does not start and the stored cooldown
    // start stays.
    if (R::get->watchedRVTillTheEnd) StartMission();
}

void SagaMapMenu::StartMission() {
    // Stored for free and video starts alike, so a mission won by video begins a new cooldown too.
    Prefs::SetInt(keys::kLastTimeSwipeStarted, LocalSecondsOfDay());
    if (MainMenu* menu = R::get->mainMenu) menu->StartSwipe();
}

}  // namespace game
