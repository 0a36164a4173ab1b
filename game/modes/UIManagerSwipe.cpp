/*
 * Runs the swipe mode's HUD: goals and gauge, the entrance of the goals panel, and the screens for
 * losing, winning and moving to the next mission. Init finds the swipe level first, as the goals
 * are read from it, then fills the panel and animates it. A level has either one total goal, shown
 * in slot 0, or goals per colour, shown in the slots numbered after the colours. For colour goals
 * the number on screen is itself the counter that UpdateGoals lowers.
 */
#include "game/modes/UIManagerSwipe.h"

#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/modes/LevelManagerSwipe.h"
#include "game/modes/LevelSwipe.h"
#include "game/modes/SwipeMissionStart.h"
#include "game/root/Localization.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/Translator.h"
#include "game/root/U.h"
#include "game/screens/SagaMapMenu.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

// Indexed by the colour's enum value, so the order must follow CubeType. Six characters hold a
// five-letter name and its terminator.
constexpr char kColorNames[][6] = {"Cube1", "Cube2", "Cube3", "Cube4", "Cube5"};
/// Where in a colour's name its number is.
constexpr std::size_t kColorDigit = 4;

// The goals panel first shows large in the middle of the screen, then settles in its place.
const Vec2 kEntrancePosition(0, -1000);
constexpr float kEntranceScale = 1.75f;
constexpr float kGrowSeconds = 0.55f;
constexpr float kEntranceOvershoot = 2;
constexpr float kSettleDelay = 1.5f;
constexpr float kSettleSeconds = 0.45f;
constexpr float kBannerShrinkSeconds = 0.5f;
constexpr int kLowestPercent = 85;
// The upper bound is exclusive, so the figure shown runs from 85% to 97%.
constexpr int kPercentAbove = 98;

// Starts at 0 and ends at 1 but passes above 1 on the way: with an overshoot of 2, t = 0.5 gives
// 0.25 * (-1.5 + 2) + 1 = 1.125.
float OutBack(float t, float overshoot) {
    const float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

/// The number that an objective shows, while it shows one.
Text* ActiveNumber(Transform* objective) {
    // Inactive texts are skipped, so a reached objective, whose number has been hidden, yields
    // null and is not counted down further.
    for (Transform* child : objective->children()) {
        Text* text = child->gameObject()->GetComponent<Text>();
        if (text && child->gameObject()->activeSelf()) return text;
    }
    return nullptr;
}

void ShowTranslated(Text* text, const std::string& key) {
    if (!text) return;
    if (auto* translator = text->gameObject()->GetComponent<Translator>()) {
        translator->key = key;
        translator->Translate();
    } else {
        text->text = Localization::GetTranslation(key);
    }
}

}  // namespace

std::optional<int> UIManagerSwipe::ObjectiveIndexOf(CubeType color) {
    // "Cube3" has '3' at position 4, which gives index 3. Slot 0 is never returned, as it belongs
    // to the total goal.
    const int digit = kColorNames[static_cast<int>(color)][kColorDigit] - '0';
    if (digit < 1 || digit > kBoardColorCount) return std::nullopt;
    return digit;
}

void UIManagerSwipe::Init(Mode /*mode*/) {
    CheckSceneContracts();
    R& root = *R::get;
    onStart = true;
    bossIconMoves = movesSwitcher->Moves()->bossIcon;
    InitCombo();
    bankText->text = std::to_string(root.m_Bank);
    menuGameOver->SetActive(false);
    menuWin->SetActive(false);
    menuCurrency->HideInstant();
    RefreshSettingsIcons();
    InitPopups();
    if (m_UnlockMissionPopUp) m_UnlockMissionPopUp->Init();

    isInit = true;
    // Both casts give null for another kind of manager or level. Init then stops before FillGoals,
    // which uses level unchecked, and UpdateGoals returns early.
    levelManager = dynamic_cast<LevelManagerSwipe*>(root.levelManager.get());
    level = levelManager ? dynamic_cast<LevelSwipe*>(levelManager->level.get()) : nullptr;
    if (!level) return Log::Error("The swipe mode's HUD needs a swipe board to show the goals of");

    FillGoals();
    ShowMenuIngame();
    AnimateGoalsEntrance();
    if (Config::BossSwipeConfig.IsEnabled && levelManager->currentSuperLevel.isBoss)
        SetActive(bossIconMoves, true);

    // Compares with the level before the first one that has boosters: if that is 5, having
    // finished 4 is enough, since 5 is played next.
    const bool offersBoosters = Config::BoostersConfig.IsEnabled &&
                                root.lastLevelFinished >= root.settings->firstLevelWithPowerups - 1;
    if (offersBoosters && powerupPanel) {
        powerupPanel->Init();
    } else {
        SetActive(powerupPanel, false);
    }
}

void UIManagerSwipe::FillGoals() {
    const Transform* items = goalsLayoutGroup->transform();
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        // Slots follow the order of the layout's children, and a slot without a child stays null.
        // Hiding them first keeps goals this level lacks off the panel.
        objectives[i] = i < items->children().size() ? items->children()[i]->AsRect() : nullptr;
        SetActive(objectives[i], false);
    }
    const auto show = [this](int index, int goal) {
        if (!objectives[index]) return;
        SetActive(objectives[index], goal > 0);
        if (Text* number = ActiveNumber(objectives[index])) number->text = std::to_string(goal);
    };
    if (level->cubesToSwipeGoal > 0) {
        show(0, level->cubesToSwipeGoal);
    } else {
        for (const auto& [color, goal] : level->goalsDico) {
            if (const std::optional<int> index = ObjectiveIndexOf(color)) show(*index, goal);
        }
    }
    if (Config::BossSwipeConfig.IsEnabled) SetActive(bossIconMoves, true);
    goalJauge->fillAmount = 0;
    UpdateMoves();
}

void UIManagerSwipe::AnimateGoalsEntrance() {
    RectTransform* panel = goalsMenu->transform()->AsRect();
    // The laid-out position is saved before the panel is moved away, as the settling tween has to
    // return to it.
    const Vec2 place = panel->anchoredPosition;
    panel->anchoredPosition = kEntrancePosition;
    panel->localScale = Vec3(0);
    TweenScale(panel, kEntranceScale, kGrowSeconds).SetEase([](float t) {
        return OutBack(t, kEntranceOvershoot);
    });
    // The panel has grown by 0.55 s, holds until 1.5 s, then shrinks and moves together, reaching
    // its place at 1.95 s.
    TweenScale(panel, 1, kSettleSeconds).SetEase(Ease::OutSine).SetDelay(kSettleDelay);
    TweenAnchoredPosition(panel, place, kSettleSeconds).SetEase(Ease::OutQuad).SetDelay(kSettleDelay);
    if (Transform* banner = menuIngame->transform()->Find("NewMissions"))
        TweenScale(banner, 0, kBannerShrinkSeconds).SetEase(Ease::InBack).SetDelay(kSettleDelay);
}

void UIManagerSwipe::UpdateGoals(CubeType type, int /*newAmount*/, int /*goal*/) {
    if (R::get->won || !level) return;
    const int total = level->cubesToSwipeGoal;
    const int swiped = level->totalCubesSwiped;
    // Goals per colour have no total to divide by: any absorbed cube fills the gauge.
    goalJauge->fillAmount =
        total > 0 ? std::clamp(static_cast<float>(swiped) / static_cast<float>(total), 0.0f, 1.0f) : 1;

    if (total > 0) {
        Transform* objective = objectives[0];
        // With a total of 20 and 5 swiped, the gauge stands at 0.25 and the number at 15. At
        // exactly 0 the number is not rewritten, because ReachObjective hides it.
        const int remaining = total - swiped;
        Text* number = objective ? ActiveNumber(objective) : nullptr;
        if (remaining > 0 && number) number->text = std::to_string(remaining);
        if (remaining == 0 && objective) ReachObjective(objective);
        return;
    }
    const std::optional<int> index = ObjectiveIndexOf(type);
    Transform* objective = index ? objectives[*index].get() : nullptr;
    Text* number = objective ? ActiveNumber(objective) : nullptr;
    // One call takes one off the number shown: "3" becomes "2". At "1" the text is left alone and
    // the objective is marked as reached. Text that is not a number ends the update here.
    const std::optional<int> left = number ? ParseInt(number->text) : std::nullopt;
    if (!left) return;
    if (*left - 1 > 0) number->text = std::to_string(*left - 1);
    if (*left == 1) ReachObjective(objective);
}

void UIManagerSwipe::ReachObjective(Transform* objective) {
    SetActive(ActiveNumber(objective), false);
    SetActive(objective->Find("Coche"), true);
    SetActive(objective->Find("GoalFX"), true);
}

void UIManagerSwipe::ShowMenuGameOver() {
    popupMoreMoves->HideInstant();
    saveMeCountdownPopup->HideInstant();
    Tweens::Complete(kShowingBankTweenId);
    menuBank->SetActive(true);
    PopIn(textPercentPlayerWon->transform(), 0.2f, 0.5f);
    // Seeded, so that a mission lost again shows the same figure; from a generator of its own, or the
    // refills of the retry would repeat the last one's.
    textPercentPlayerWon->text =
        Concat(SeededRandom(R::get->lastLevelFinished).Range(kLowestPercent, kPercentAbove), "%");
    menuGameOver->SetActive(true);
    // Builds a new object for each game over, replacing one left from an earlier one.
    m_RvOpportunitySkipLevel.emplace();
}

void UIManagerSwipe::ShowMenuWin(int stars) {
    // The base screen opens first, so the button states set below have the last word.
    UIManager::ShowMenuWin(stars);
    HideMenuIngame();
    SetActive(buttonNewSkin, false);
    if (Config::BossSwipeConfig.IsEnabled) {
        SetActive(buttonNext, true);
        SetActive(buttonHomeWin, true);
        SetActive(buttonNextSwipe, false);
        SetActive(buttonDoubleStars, false);
        return;
    }
    // Reached only with the boss configuration off, as are the next-mission button's lock and
    // unlock below.
    ShowTranslated(levelSucceededText, "Swipe.MissionSucceeded");
    ShowTranslated(newMissionText, "Swipe.NextMission");
    // Once, as the screen opens: a video that turns up later does not unlock it.
    sdk::Brindlecore::IsRewardedVideoAvailable() ? buttonNextSwipe->SetUnlocked()
                                                 : buttonNextSwipe->SetLocked();
}

void UIManagerSwipe::ShowMapMenu() {
    menuStart->SetActive(false);
    HideMenuIngame();
    SetActive(mapMenu, true);
    ShowBankMenu();
}

void UIManagerSwipe::ClickButtonNextSwipe() {
    if (BeginLeaving()) StartSequence(AnimNextSwipe());
}

Sequence UIManagerSwipe::AnimNextSwipe() {
    co_await R::get->ShowAndWaitForRewardedVideo(kNextMissionPlacement);
    // An unfinished video clears leaving_ and keeps the player on the win screen, with no stars
    // added and no start time stored.
    if (!R::get->watchedRVTillTheEnd) {
        leaving_ = false;
        co_return;
    }
    // The stars and the start time are settled before EnterSwipeScene replaces this scene.
    AddAllRemainingStars();
    // The map's mission button waits from here before it is free again.
    Prefs::SetInt(keys::kLastTimeSwipeStarted, LocalSecondsOfDay());
    // The win has moved the swipe level on already, so this is the mission after the one just won.
    EnterSwipeScene();
}

}  // namespace game
