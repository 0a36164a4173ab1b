#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class CalmoraScreen;
class CubeShooterUnlockPopup;
class CurrencyMenuUI;
class FullscreenPopup;
class IAPShop;
class InfiniteRVScreen;
class LeaderboardMenu;
class LevelPackButtonsMenu;
class LivesMenuUI;
class MainMenuScroll;
class NewLifeRWPopup;
class SagaMapMenu;
class SettingsMenu;
class SkinMenu;
class TabBar;
class UnlockMissionPopup;

/// The map scene: a pager of five full-screen pages over a tab bar. Page 0 is the coin shop while coins
/// are on, else the paint mode's unlock timer while that is on, else an authored page; page 1 the skins;
/// page 2 the level map, or the level packs while packs are on; pages 3 and 4 the leaderboard and the
/// settings. It opens on page 2, or on page 1 when the last scene asked for the skins.
///
/// Each page is a component of its own, which the menu reaches only through the operations it calls on
/// it (`Init`, and `Hide` for the map and the pack list). A page whose feature is not in the game yet is a
/// placeholder of that component, which the feature replaces without touching the menu. The pages are laid
/// out on a canvas `kMenuCanvasHeight` units tall, so that a page is `ratioWidth` wide on every screen.
class MainMenu : public Component {
public:
    float ratioWidth = 0;
    Ref<MainMenuScroll> scroll;
    Ref<TabBar> tabBar;
    Ref<IAPShop> iapShop;
    Ref<game::InfiniteRVScreen> InfiniteRVScreen;
    Ref<LeaderboardMenu> leaderboard;
    Ref<SkinMenu> skins;
    Ref<SettingsMenu> settings;
    Ref<SagaMapMenu> sagaMap;
    Ref<LevelPackButtonsMenu> levelPacksMenu;
    /// The star bank while coins are off.
    Ref<Text> textBank;
    Ref<CurrencyMenuUI> currencyMenu;
    /// A popup that other screens of the menu show.
    Ref<FullscreenPopup> fullscreenPopup;
    Ref<UnlockMissionPopup> unlockMissionPopup;
    Ref<CubeShooterUnlockPopup> unlockCubeShooter;
    Ref<NewLifeRWPopup> moreLivesPopup;
    Ref<LivesMenuUI> livesMenuUI;
    Ref<CalmoraScreen> calmoraScreen;
    /// Covers the screen at opening and fades away.
    Ref<Image> overlayFade;
    /// Rewards fly to it: its children "CoinsWinSpawnPoint" and "AnchorTweenStar" are where coins appear
    /// and where they go.
    Ref<CurrencyMenuUI> menuCurrency;
    Prefab coinToCollect;

    /// Builds the scene; the root calls it once it has read the player's progress.
    virtual void Init();
    void StartSort();
    /// The swipe mission, or a boss level played as one.
    void StartSwipe();
    /// Only shows coins arriving: the caller credits them.
    void GainCoinsAnim(int amount);
    void StartAnimCoins() { GainCoinsAnim(kCoinsOfTheButton); }
    void CompleteAnimCoin(Transform* coin);
    /// The zone's music every ten levels while zones are on, else the ambient music; the older map's too.
    static void StartMusic();

    static constexpr int kPages = 5;
    static constexpr int kMapPage = 2;
    static constexpr int kSkinPage = 1;
    static constexpr int kCoinsOfTheButton = 100;

private:
    bool HasWhatItNeeds() const;
    void ChoosePages();
    void InitPages();
    /// Under the cover, at once, so that a tap while it fades is not undone: the skins when the last scene
    /// asked for them, else the map.
    void OpenOnFirstPage();
    void InitPopups();
    void ShowBank();
    void ShowOneTimeAnnouncements();
    /// Lays the pages and the tabs out again for the screen's shape.
    void FitScreen();
    Sequence DelayedScrolltoScreen();
    Sequence AnimGainCoins(int amount);
};

}  // namespace game
