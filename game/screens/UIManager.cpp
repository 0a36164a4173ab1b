/*
 * Sets up a scene's panels and switches between them. Init picks the map or the board setup by
 * mode; the board setup fills the HUD from the level manager, shows the start panel, hides the end
 * screens and popups, then shows the play panel. The flag onStart ties the start panel to the tap
 * that starts the game: ShowMenuStart sets it, ClickStartGame asks for it and HideMenuStart clears
 * it.
 */
#include "game/screens/UIManager.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "game/board/LevelManager.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/U.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

constexpr char kMovesPunchTweenId[] = "MovesCartelPunchScale";
constexpr float kMovesCountUpSeconds = 1.2f;
constexpr float kProgressSeconds = 0.5f;
/// The bar ends under the outer dots rather than at their edges.
constexpr float kProgressBarInset = 20;

// The target is the button's authored place, read before the button is pushed 300 units to the
// right: one laid out at x = 100 waits at 400 and slides back to 100. A null button is skipped.
void SlideIn(GameObject* button, float delay) {
    if (!button) return;
    RectTransform* rect = button->transform()->AsRect();
    TweenAnchoredPosition(rect, rect->anchoredPosition, 1).SetEase(Ease::OutBack).SetDelay(delay);
    rect->anchoredPosition.x += 300;
}

}  // namespace

void UIManager::Init(Mode mode) {
    onStart = true;
    if (mode == Mode::MAP) MapInit();
    if (mode == Mode::SORT) SortInit();
}

void UIManager::CheckSceneContracts() const {
    if (!menuWin->GetComponent<CanvasGroup>())
        Log::Error("The win screen \"", menuWin->name,
                   "\" needs a canvas group, to hold its buttons during a video");
    if (!RestartButtonOnLose())
        Log::Error("The game-over screen \"", menuGameOver->name,
                   "\" needs a child \"RestartButton\" with a button inside and a picture \"bg\"");
    const ContinuePopup* const popups[] = {popupMoreMoves.get(), saveMeCountdownPopup.get()};
    for (const ContinuePopup* popup : popups) {
        if (popup) popup->CheckSceneContracts();
    }
}

void UIManager::SortInit() {
    CheckSceneContracts();
    LevelManager& manager = *R::get->levelManager;
    InitCombo();
    menuCurrency->HideInstant();
    ShowMoves(manager.nbMaxMoves);
    SetActive(movesSwitcher->Moves()->bossIcon, manager.currentSuperLevel.isBoss);
    RefreshSettingsIcons();
    PlaceAnchors();
    ShowMenuStart();
    menuGameOver->SetActive(false);
    menuWin->SetActive(false);
    // Must come before the tutorial checks below: a popup they opened would be hidden again here.
    InitPopups();

    if (!manager.CheckForPackPurchasePopup()) {
        manager.CheckForIceTuto();
        manager.CheckForCountdownTuto();
        manager.CheckForBoosterTuto();
    }
    if (powerupPanel) {
        const bool offered = Config::BoostersConfig.IsEnabled &&
                             !SagaMapEventManager::IsHarderLevelActive() && R::get->HasReachedPowerups();
        offered ? powerupPanel->Init() : SetActive(powerupPanel, false);
    }
    ShowMenuIngame();
}

void UIManager::InitCombo() {
    // Recorded while the combo is still at its authored place, since ResetPosCombo returns to it.
    if (comboCont) basePosCombo = Vec3(comboCont->anchoredPosition, 0);
    for (Text* text : {comboText.get(), comboNumber.get()}) {
        if (text) text->SetEnabled(false);
    }
}

void UIManager::InitPopups() {
    const auto prepare = [](auto popup) {
        if (!popup) return;
        popup->Init();
        popup->HideInstant();
    };
    prepare(popupMoreMoves);
    prepare(saveMeCountdownPopup);
    prepare(tutoIceCubePopup);
    prepare(tutoCountdownPopup);
    prepare(tutoBoosterPopup);
    prepare(startLevelPowerupPopup);
    prepare(helpLevelPowerupPopup);
}

void UIManager::MapInit() {
    leaderboardPlayerUIItem = InitLeaderBoard();
    CenterLeaderBoard();
    if (Config::CoinSystem.IsEnabled) {
        menuBank->SetActive(false);
        menuCurrency->Show();
    }
    if (menuMap) menuMap->Init();

    const GameSettings& settings = *R::get->settings;
    const int unlockLevel =
        Config::CubeShooterConfig.IsEnabled ? settings.levelUnlockSwipeForCubeAB : settings.levelUnlockSwipe;
    const bool offersSwipe = R::get->lastLevelFinished >= unlockLevel && !Config::BossSwipeConfig.IsEnabled;
    SetActive(buttonPlaySwipe, offersSwipe);
    if (offersSwipe) SlideIn(buttonPlaySwipe, 0.6f);
    SlideIn(buttonShowMenuSkin, 0.3f);
    SlideIn(buttonShowLeaderboard, 0);
    ReloadSceneSettings::showSkinMenuFromStart = ReloadSceneSettings::showBoardMenuFromStart = false;
}

std::string UIManager::LevelTitle() {
    return Localization::GetTranslation("Generic.Level") + std::to_string(R::get->CurrentLevel());
}

void UIManager::ShowMenuStart() {
    levelText->text = LevelTitle();
    ShowSwipeHint();
    InitProgression();
    menuStart->SetActive(true);
    menuBank->SetActive(false);
    onStart = true;
}

void UIManager::ShowSwipeHint() {
    const R& root = *R::get;
    // Only on the levels before the one where boosters start.
    const bool isBeginner = root.lastLevelFinished < root.settings->firstLevelWithPowerups - 1;
    // Right also serves a direction without a case below.
    GameObject* hint = tutoRight;
    switch (root.levelManager->level->tutoDirection) {
        case DirectionTuto::Left:
            hint = tutoLeft;
            break;
        case DirectionTuto::Up:
            hint = tutoUp;
            break;
        case DirectionTuto::Down:
            hint = tutoDown;
            break;
        default:
            break;
    }
    // Sets all four, so at most one arrow is lit, and none is once the beginner levels are over.
    for (GameObject* arrow : {tutoRight.get(), tutoLeft.get(), tutoUp.get(), tutoDown.get()})
        arrow->SetActive(isBeginner && arrow == hint);
}

void UIManager::HideMenuStart() {
    menuStart->SetActive(false);
    menuBank->SetActive(false);
    onStart = false;
}

void UIManager::ClickStartGame() {
    if (onStart) R::get->StartGame();
}

void UIManager::ShowMenuIngame() {
    if (Config::LevelPack.IsEnabled) {
        SetActive(movesSwitcher, true);
        SetActive(fillProgression, true);
    }
    levelTextInGame->text = LevelTitle();
    menuIngame->SetActive(true);
}

void UIManager::HideMenuIngame() {
    menuIngame->SetActive(false);
}

void UIManager::ShowMenuInGameForWinMenuPack() {
    SetActive(movesSwitcher, false);
    if (R::get->mode != Mode::SWIPE) SetActive(menuIngame->transform()->Find("LevelProgression"), false);
    SetActive(powerupPanel, false);
}

void UIManager::HideMapMenu() {
    SetActive(mapMenu, false);
}

void UIManager::InitProgression() {
    Transform* points = menuIngame->transform()->Find("LevelProgression/Points");
    // The list is emptied before its dots are destroyed, so a second call starts from no dots.
    for (GameObject* dot : std::exchange(dots, {})) Destroy(dot);
    const int count = static_cast<int>(R::get->levelManager->currentSuperLevel.listLevels.size());
    for (int i = 0; i < count; ++i) {
        dots.push_back(Instantiate(dotProgressionPrefab, points));
        SetActive(dots.back()->transform()->Find("unlocked"), false);
    }

    GridLayout& layout = *points->gameObject()->GetComponent<GridLayout>();
    // Squeezes the dots so that all their pitches together are as long as two of the pitches found
    // here. With cells of 40 and a spacing of 60, four dots get a pitch of 100 * 2 / 4 = 50, so a
    // spacing of 10.
    if (count >= 3) layout.spacing.x = (layout.spacing.x + layout.cellSize.x) * 2 / count - layout.cellSize.x;
    // The bar's length follows the spacing set above: 40 * 4 + 10 * 3 - 20 = 170 in that example.
    fillProgression->transform()->parent()->AsRect()->sizeDelta.x =
        layout.cellSize.x * count + layout.spacing.x * (count - 1) - kProgressBarInset;
    fillProgression->fillAmount = 0;
    m_LevelDifficulty->Init();
}

void UIManager::UpdateProgression(int step) {
    // The first finished board is dot 0, so a step outside 1 to the number of dots has nothing to
    // tick.
    if (step <= 0 || step > std::ssize(dots)) return;
    // A single dot has no stretch to fill and would divide by zero. With four dots, step 1 leaves
    // the bar empty, step 3 fills two thirds and step 4 all of it.
    if (dots.size() > 1)
        TweenFill(fillProgression, static_cast<float>(step - 1) / (dots.size() - 1), kProgressSeconds);
    Transform* tick = dots[step - 1]->transform()->Find("unlocked");
    SetActive(tick, true);
    // The delay equals the fill's duration, so the tick pops when the bar gets there.
    PopIn(tick, kProgressSeconds).SetDelay(kProgressSeconds);
}

void UIManager::UpdateMoves() {
    ShowMoves(R::get->levelManager->MovesLeft());
}

void UIManager::ShowMoves(int moves) {
    // More moves made than allowed show as 0 in both places.
    movesText->text = movesSwitcher->Moves()->m_MoveTxt->text = std::to_string(std::max(moves, 0));
}

void UIManager::AddMoreMoves(int moveNb) {
    // Ends a punch still running, so that the new one takes its 0.325 from the resting scale and
    // not from a swollen one.
    Tweens::Complete(kMovesPunchTweenId);
    for (Transform* punched : {movesCartel.get(), movesSwitcher->Moves()->transform()}) {
        TweenPunchScale(punched, punched->localScale * 0.325f, 0.75f, 1, 1)
            .SetDelay(0.1f)
            .SetId(kMovesPunchTweenId);
    }

    const int target = R::get->levelManager->nbMaxMoves - R::get->levelManager->moveCount;
    const auto show = [this, target, moveNb](float t) {
        // With 20 moves allowed, 15 counted after the drop and 5 added, the target is 5: the
        // display starts at 0, reads 3 at t = 0.6 and ends at 5.
        ShowMoves(static_cast<int>(std::lrint(target - moveNb * (1 - t))));
    };
    Tweens::Progress(this, kMovesCountUpSeconds, show).SetEase(Ease::OutQuad).OnComplete([this] {
        // A move made during the count leaves the captured target out of date, so the end reads
        // the live count.
        UpdateMoves();
    });
}

void UIManager::LateUpdate() {
    bankText->text = std::to_string(R::get->m_Bank);
}

}  // namespace game
