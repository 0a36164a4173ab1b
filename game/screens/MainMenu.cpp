/*
 * Assembles the menu scene: the remote configuration decides which component fills each variable
 * page, then the pager, tabs, pages and popups are set up beneath an opaque cover that fades last.
 * Init checks the required references first, and the private steps use them without testing again.
 * The pager reads its page width back from this menu, so the width has to be set before the pager
 * is laid out, both at the start and on a resize. Flags left by the previous scene choose the
 * opening page and how the level map appears.
 */
#include "game/screens/MainMenu.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/meta/IAPShop.h"
#include "game/meta/LivesMenuUI.h"
#include "game/meta/NewLifeRWPopup.h"
#include "game/meta/SkinMenu.h"
#include "game/modes/CalmoraScreen.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterSave.h"
#include "game/modes/CubeShooterUnlockPopup.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/modes/SwipeMissionStart.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SceneNames.h"
#include "game/root/SoundManager.h"
#include "game/root/U.h"
#include "game/rules/MenuRules.h"
#include "game/screens/LeaderboardMenu.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "game/screens/SagaMapMenu.h"
#include "game/screens/SettingsMenu.h"
#include "game/screens/TabBar.h"
#include "game/screens/UnlockMissionPopup.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

// Holds 1 once the swipe mission has been announced.
constexpr char kPopupNewMissionShowed[] = "PopupNewMissionShowed";
constexpr float kBeforeFadeSeconds = 0.1f;
constexpr float kFadeSeconds = 0.35f;
// The x and y of these pairs are the low and high ends of a random range, not a point.
constexpr Vec2 kCoinSpawnX{-300, 300};
constexpr Vec2 kCoinSpawnY{-250, 100};
constexpr float kCoinRiseSeconds = 0.25f;
constexpr Vec2 kCoinRise{80, 120};
constexpr float kCoinHoverSeconds = 0.45f;
constexpr float kCoinHoverScale = 1.85f;
constexpr float kCoinFlightSeconds = 0.55f;
constexpr float kCoinShrinkSeconds = 0.5f;
constexpr int kCoinsPerBurst = 5;
constexpr float kBetweenBurstsSeconds = 0.03f;

template <class Page>
void InitIfThere(const Ref<Page>& page) {
    if (page) page->Init();
}

RectTransform* RectOf(const Component* component) {
    return component ? component->transform()->AsRect() : nullptr;
}

/// Puts `page` in the pager in place of the one at `index`, which leaves the pager.
void PutPage(MainMenuScroll& scroll, std::size_t index, const Component* page) {
    // Without a page, or with an index past the end, the pager keeps what it has. The old page is
    // switched off before the new one is switched on, so putting a page where it already stands
    // leaves it visible.
    if (!page || index >= scroll.listPanels.size()) return;
    SetActive(scroll.listPanels[index].get(), false);
    scroll.listPanels[index] = RectOf(page);
    page->gameObject()->SetActive(true);
}

}  // namespace

// Gathers the names of all missing references before logging, so that one run reports the whole
// list.
bool MainMenu::HasWhatItNeeds() const {
    std::string missing;
    if (!scroll) missing += " scroll";
    if (!tabBar) missing += " tabBar";
    if (!sagaMap) missing += " sagaMap";
    if (!overlayFade) missing += " overlayFade";
    if (!textBank) missing += " textBank";
    if (missing.empty()) return true;
    Log::Error("The main menu of \"", gameObject()->name, "\" lacks its", missing);
    return false;
}

// The order matters: pages are chosen before InitPages, because the pager sizes whatever its list
// holds then, and the opening page is set after that, once the widths are known.
void MainMenu::Init() {
    if (!HasWhatItNeeds()) return;
    ratioWidth = MenuPageWidth(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    overlayFade->gameObject()->SetActive(true);
    U::SetAlpha(overlayFade.get(), 1);
    ChoosePages();
    InitPages();
    OpenOnFirstPage();
    InitPopups();
    ShowBank();
    sdk::Brindlecore::ShowBanner({});
    StartSequence(DelayedScrolltoScreen());
    if (!Config::LevelPack.IsEnabled) {
        // Only the level map needs this, so it is skipped while packs take its page. Coming home
        // from a won level plays the map's change; otherwise the map is set at once.
        ReloadSceneSettings::clickedHomeAfterWinningLevel ? sagaMap->SetupWithTween()
                                                          : sagaMap->SetupInstant();
    }
    ShowOneTimeAnnouncements();
    StartMusic();
    if (Config::LivesSystemConfig.IsEnabled) {
        InitIfThere(livesMenuUI);
    } else {
        SetActive(livesMenuUI.get(), false);
    }
    // Added last, so a resize finds the pager and the tabs already set up.
    Screen::resized.Add(this, [this] { FitScreen(); });
}

// Settles page 0 and page 2 and switches off the components that lost their place. It must run
// before the pager is laid out.
void MainMenu::ChoosePages() {
    if (Config::LevelPack.IsEnabled) {
        PutPage(*scroll, kMapPage, levelPacksMenu);
        sagaMap->Hide();
    } else if (levelPacksMenu) {
        levelPacksMenu->Hide();
    }

    // Coins take precedence: the shop gets page 0 and the early return skips the video screen's
    // own switch, even if that is on too.
    if (Config::CoinSystem.IsEnabled) {
        SetActive(currencyMenu.get(), true);
        PutPage(*scroll, 0, iapShop);
        SetActive(InfiniteRVScreen.get(), false);
        return;
    }
    if (Config::ComingSoonRV.IsEnabled) {
        PutPage(*scroll, 0, InfiniteRVScreen);
    } else {
        SetActive(InfiniteRVScreen.get(), false);
    }
    SetActive(iapShop.get(), false);
    if (currencyMenu) currencyMenu->HideInstant();
}

// Optional pages are initialised only while their feature is on. The map and the pack list exclude
// each other, and the chosen one is made active before its Init.
void MainMenu::InitPages() {
    scroll->Init();
    tabBar->Init();
    InitIfThere(leaderboard);
    InitIfThere(skins);
    InitIfThere(settings);
    if (Config::CalmoraConfig.IsEnabled) InitIfThere(calmoraScreen);
    if (Config::CoinSystem.IsEnabled) InitIfThere(iapShop);
    if (Config::LevelPack.IsEnabled) {
        SetActive(levelPacksMenu.get(), true);
        InitIfThere(levelPacksMenu);
    } else {
        sagaMap->gameObject()->SetActive(true);
        sagaMap->Init();
    }
}

void MainMenu::InitPopups() {
    InitIfThere(fullscreenPopup);
    InitIfThere(unlockMissionPopup);
    InitIfThere(moreLivesPopup);
    InitIfThere(unlockCubeShooter);
}

void MainMenu::ShowBank() {
    if (Config::CoinSystem.IsEnabled) {
        // Hides the text's parent rather than the text, so whatever shares that parent goes with
        // it.
        SetActive(textBank->transform()->parent(), false);
        if (currencyMenu) currencyMenu->ShowInstant();
    } else {
        textBank->text = std::to_string(R::get->m_Bank);
    }
}

// Shows at most one popup per opening, the swipe mission's first; the cube shooter's waits for an
// opening where the first condition fails.
void MainMenu::ShowOneTimeAnnouncements() {
    const GameSettings& gameSettings = *R::get->settings;
    const int unlockLevel = Config::CubeShooterConfig.IsEnabled ? gameSettings.levelUnlockSwipeForCubeAB
                                                                : gameSettings.levelUnlockSwipe;
    // An exact match: a player whose last finished level is already past the unlock level gets no
    // announcement.
    if (R::get->lastLevelFinished == unlockLevel && !Config::BossSwipeConfig.IsEnabled &&
        Prefs::GetInt(kPopupNewMissionShowed) != 1) {
        // Stored even when the map events keep the popup from showing: they announce the mission themselves.
        if (unlockMissionPopup) unlockMissionPopup->Show("", true);
        Prefs::SetInt(kPopupNewMissionShowed, 1);
    } else if (CubeShooterManager::IsUnlocked(0) && !CubeShooterSave::TutorialShown() &&
               Config::CubeShooterConfig.IsEnabled && unlockCubeShooter) {
        unlockCubeShooter->Show();
    }
}

void MainMenu::StartMusic() {
    SoundManager* sound = SoundManager::get;
    if (!sound) return;
    if (!Config::ZoningConfig.IsEnabled) return sound->FadeMusicToAmbient();
    // The zone follows from the last finished level and the number of tracks. When no index comes
    // back, the ambient music plays instead.
    const std::optional<int> zone =
        ZoneMusicIndex(R::get->lastLevelFinished, static_cast<int>(sound->backgroundSounds.size()));
    if (!zone) {
        Log::Warning("The sound manager has no zone music; the map plays the ambient music");
        return sound->FadeMusicToAmbient();
    }
    Log::Info("Zone music ", *zone);
    sound->ChangeAmbientMusic(sound->backgroundSounds[*zone]);
}

// The width is renewed first because the pager reads it, and the jump comes last to bring the
// current page back into place at its new size.
void MainMenu::FitScreen() {
    ratioWidth = MenuPageWidth(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    scroll->Init();
    tabBar->Init();
    scroll->ScrollToScreenInstant(scroll->currentID);
}

void MainMenu::OpenOnFirstPage() {
    // Both flags are cleared as they are read, so a request counts for one opening only.
    const bool boards = std::exchange(ReloadSceneSettings::showBoardMenuFromStart, false);
    // The exchange stands left of the "or" so that it runs, and clears its flag, even when the
    // boards were asked for.
    const bool skinsAsked = std::exchange(ReloadSceneSettings::showSkinMenuFromStart, false) || boards;
    if (boards && skins) skins->OnGroundTabSelected();
    scroll->ScrollToScreenInstant(skinsAsked ? kSkinPage : kMapPage);
}

// The cover stays opaque for 0.1 s, fades for 0.35 s and is switched off at about 0.45 s.
Sequence MainMenu::DelayedScrolltoScreen() {
    co_await Wait(kBeforeFadeSeconds);
    TweenAlpha(overlayFade.get(), 0, kFadeSeconds).SetEase(Ease::InQuad);
    co_await Wait(kFadeSeconds);
    overlayFade->gameObject()->SetActive(false);
}

void MainMenu::StartSort() {
    SceneManager::LoadScene(scenes::kMain);
}

void MainMenu::StartSwipe() {
    EnterSwipeScene();
}

void MainMenu::GainCoinsAnim(int amount) {
    StartSequence(AnimGainCoins(amount));
}

// Each coin pops up at a random spot, rises while it grows, then flies to the anchor. Both points
// are looked up by name in the coin counter, and without them nothing is shown.
Sequence MainMenu::AnimGainCoins(int amount) {
    Transform* spawn = menuCurrency ? menuCurrency->transform()->Find("CoinsWinSpawnPoint") : nullptr;
    Transform* anchor = menuCurrency ? menuCurrency->transform()->Find("AnchorTweenStar") : nullptr;
    if (!spawn || !anchor || !coinToCollect) {
        Log::Error("The main menu's coin counter lacks its \"CoinsWinSpawnPoint\" or \"AnchorTweenStar\"");
        co_return;
    }
    // Counting down puts the pauses after multiples of five: 12 coins come as 3, 5 and 4, and 100
    // coins take 20 pauses, about 0.6 s. An amount of zero or less makes no coin.
    for (int k = amount; k >= 1; --k) {
        RectTransform* coin = Instantiate(coinToCollect, spawn)->transform()->AsRect();
        coin->anchoredPosition = {Random::Range(kCoinSpawnX.x, kCoinSpawnX.y),
                                  Random::Range(kCoinSpawnY.x, kCoinSpawnY.y)};
        // Starts at nothing so that the hover tween can grow it.
        coin->localScale = Vec3(0);
        TweenAnchoredPosition(coin, coin->anchoredPosition + Vec2(0, Random::Range(kCoinRise.x, kCoinRise.y)),
                              kCoinRiseSeconds)
            .SetEase(Ease::OutSine);
        TweenScale(coin, kCoinHoverScale, kCoinHoverSeconds).SetEase(Ease::Linear);
        // The flight waits 0.45 s, by when the 0.25 s rise is over, so the two tweens do not pull
        // at the position together. The coin lands about 1 s after it appeared.
        TweenPosition(coin, anchor->position(), kCoinFlightSeconds)
            .SetEase(Ease::InSine)
            .SetDelay(kCoinHoverSeconds)
            .OnComplete([this, coin] { CompleteAnimCoin(coin); });
        // Starts as the growth to 1.85 ends and takes 0.5 s, bringing the coin to its normal size
        // just before it lands.
        TweenScale(coin, 1, kCoinShrinkSeconds).SetEase(Ease::InSine).SetDelay(kCoinHoverSeconds);
        if (k % kCoinsPerBurst == 0) co_await Wait(kBetweenBurstsSeconds);
    }
}

// Runs once for each coin that lands. The object is destroyed only when its last shrink is over,
// since that tween still works on it.
void MainMenu::CompleteAnimCoin(Transform* coin) {
    HapticManager::Play(HapticForce::Medium);
    if (SoundManager::get) SoundManager::get->PlayUnlockedStarSound();
    TweenScale(coin, 0, kCoinShrinkSeconds).OnComplete([coin] { Destroy(coin->gameObject()); });
}

}  // namespace game
