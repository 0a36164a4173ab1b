/*
 * Opens the map scene on stored progress and checks its paged main menu: which pages the feature
 * flags select, how drags and tabs move between them, and what is announced, played and counted on
 * the way. `config` has to be filled before OpenMap, which hands it to the config loader and then
 * loads the scene. Preferences and the ReloadSceneSettings flags carry state from one opening to
 * the next, so the order of openings within a test matters.
 */
#include "engine/platform/Screen.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/meta/IAPShop.h"
#include "game/meta/LivesMenuUI.h"
#include "game/meta/SkinMenu.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/SoundManager.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/TabBar.h"
#include "game/screens/UnlockMissionPopup.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

class Menu : public MapSceneTest {
protected:
    static MainMenuScroll& pager() { return *menu().scroll; }
    static RectTransform* page(int id) { return pager().listPanels.at(id); }
    /// Drags across the page area from its middle, by `pixels` to the right.
    void Drag(float pixels) {
        // Starts on the screen's vertical centre line, at 57% of its height, and moves in two
        // steps; the half second after the release lets the page settle.
        const Vec2 from = Screen::size() * Vec2(0.5f, 0.57f);
        Press(from);
        MoveTo(from + Vec2(pixels / 2, 0));
        MoveTo(from + Vec2(pixels, 0));
        Release();
        StepSeconds(0.5f);
    }
    // The scroll position runs from 0 to 1 over the gaps between pages, so half way across five
    // pages reads 0.5 * 4 = page 2.
    static float ShownPage() { return pager().scrollView->normalizedPosition() * (MainMenu::kPages - 1); }
};

TEST_F(Menu, PageZeroAndPageTwoFollowTheFeaturesThatAreOn) {
    struct Case {
        bool coins, paintTimer, packs;
        const char* pageZero;
        const char* pageTwo;
    };
    // The last row turns all three on: coins take page zero ahead of the paint timer.
    const Case cases[] = {
        {false, false, false, "SecretPage", "MapPage"},
        {true, false, false, "ShopPage", "MapPage"},
        {false, true, false, "PaintTimerPage", "MapPage"},
        {true, true, true, "ShopPage", "PacksPage"},
    };
    for (const Case& c : cases) {
        config.CoinSystem.IsEnabled = c.coins;
        config.ComingSoonRV.IsEnabled = c.paintTimer;
        config.LevelPack.IsEnabled = c.packs;
        OpenMap(3);
        SCOPED_TRACE(c.pageZero);
        EXPECT_EQ(page(0)->gameObject()->name, c.pageZero);
        EXPECT_EQ(page(2)->gameObject()->name, c.pageTwo);
        for (int id = 0; id < MainMenu::kPages; ++id) {
            EXPECT_TRUE(page(id)->gameObject()->activeSelf()) << id;
            EXPECT_FLOAT_EQ(page(id)->anchoredPosition.x, menu().ratioWidth * id) << id;
        }
        for (const char* other : {"SecretPage", "ShopPage", "PaintTimerPage", "PacksPage", "MapPage"}) {
            const bool inPager = std::string(other) == c.pageZero || std::string(other) == c.pageTwo ||
                                 (std::string(other) == "MapPage" && !c.packs);
            // A page that was not picked must not be found at all, rather than merely lie off
            // screen.
            EXPECT_EQ(GameObject::Find(other) != nullptr, inPager) << other;
        }
        EXPECT_EQ(map().listItems.front()->ID(), c.packs ? 0 : 2) << "the map is set up only without packs";
        EXPECT_EQ(IsShown(menu().currencyMenu), c.coins);
        EXPECT_EQ(IsShown(menu().textBank->transform()->parent()), !c.coins);
        EXPECT_EQ(menu().tabBar->listButtonTabs[0]->tabName->text, c.coins ? "Shop" : "Secret");
    }
}

TEST_F(Menu, ItOpensOnTheMapOrOnTheSkinsWhenTheLastSceneAskedForThem) {
    Prefs::SetInt("Bank", 42);
    OpenMap(3);
    EXPECT_EQ(pager().currentID, 2);
    EXPECT_FLOAT_EQ(ShownPage(), 2);
    EXPECT_EQ(menu().textBank->text, "42");
    EXPECT_FALSE(IsShown(menu().overlayFade));

    // Both flags lead to page 1 and are cleared by the opening; left set, they would send the next
    // visit to the skins again.
    for (bool* flag :
         {&ReloadSceneSettings::showSkinMenuFromStart, &ReloadSceneSettings::showBoardMenuFromStart}) {
        *flag = true;
        OpenMap(3);
        EXPECT_EQ(pager().currentID, 1);
        EXPECT_FALSE(ReloadSceneSettings::showSkinMenuFromStart ||
                     ReloadSceneSettings::showBoardMenuFromStart);
    }
    ReloadSceneSettings::clickedHomeAfterWinningLevel = true;
    OpenMap(3);
    EXPECT_TRUE(ReloadSceneSettings::clickedHomeAfterWinningLevel) << "only read here";
}

TEST_F(Menu, ADragTurnsOnePageOnceItCoversATenthOfTheScreenOnEveryWindow) {
    const std::pair<int, int> windows[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {768, 1024}};
    for (const auto& [width, height] : windows) {
        SCOPED_TRACE(Concat(width, " x ", height));
        Screen::SetSize(width, height);
        OpenMap(3);
        events.clear();
        // At a width of 540 a tenth is 54: 51 pixels fall back, 57 turn the page. Negative pixels
        // drag to the left, towards higher pages.
        const float tenth = static_cast<float>(width) / 10;
        Drag(-(tenth - 3));
        EXPECT_EQ(pager().currentID, 2);
        EXPECT_NEAR(ShownPage(), 2, 0.01f) << "back where it was";
        Drag(-(tenth + 3));
        EXPECT_EQ(pager().currentID, 3);
        EXPECT_NEAR(ShownPage(), 3, 0.01f);
        Drag(-8 * tenth);
        EXPECT_EQ(pager().currentID, 4) << "one page, however far";
        Drag(-8 * tenth);
        EXPECT_EQ(pager().currentID, 4) << "nothing lies beyond the last page";
        EXPECT_NEAR(ShownPage(), 4, 0.01f);
        Drag(tenth + 3);
        EXPECT_EQ(pager().currentID, 3);
        // Of the five drags four are logged: the return to 2, then 3, 4 and back to 3. The drag
        // past the last page logs nothing, and index 1 is the first turn, to page 3.
        const std::vector<sdk::Properties> scrolls = Events("scrollMainMenu");
        ASSERT_EQ(scrolls.size(), 4u) << "every turn and every return to a page, not the refusal";
        EXPECT_EQ(scrolls[1].at("ID"), sdk::Property(3));
    }
}

TEST_F(Menu, TheTabOfTheCurrentPageIsRaisedAndWideAndTheBarStaysFull) {
    OpenMap(3);
    const TabBar& bar = *menu().tabBar;
    // From page 2 to 0, then 4, then 1: a tab may jump several pages, where a drag turns one.
    for (const int id : {0, 4, 1}) {
        ASSERT_TRUE(Tap(Concat("Tab", id)));
        StepSeconds(0.6f);
        EXPECT_EQ(pager().currentID, id);
        EXPECT_NEAR(ShownPage(), id, 0.01f);
        float widths = 0;
        for (const Ref<ButtonTab>& tab : bar.listButtonTabs) {
            const bool current = tab->ID == id;
            widths += tab->rectTransform->sizeDelta.x;
            EXPECT_EQ(tab->rectTransform->sizeDelta, current ? tab->highlightSize : tab->lowlightSize);
            EXPECT_EQ(IsShown(tab->tabName), current) << tab->ID;
            EXPECT_FLOAT_EQ(tab->iconNameCont->localScale.x, current ? 1.2f : 1);
        }
        // The width the current tab gains has to come from the others, or the bar would overflow
        // or leave a gap.
        EXPECT_FLOAT_EQ(widths, menu().ratioWidth);
        EXPECT_FLOAT_EQ(bar.highlighter->anchoredPosition.x,
                        bar.listButtonTabs[id]->rectTransform->anchoredPosition.x);
    }
    EXPECT_EQ(Events("scrollMainMenu").back().at("ID"), sdk::Property(1));
}

TEST_F(Menu, TheNewMissionIsAnnouncedOnceAtItsUnlockLevel) {
    struct Case {
        bool bossSwipe, mapEvents;
        bool shown;
        int stored;
    };
    // With boss swipes on, the popup is skipped and nothing is stored; with map events on it is
    // skipped too, but stored as shown.
    const Case cases[] = {{false, false, true, 1}, {true, false, false, 0}, {false, true, false, 1}};
    for (const Case& c : cases) {
        // Each case starts unannounced; the 1 that the last case leaves in the key is what the
        // once-only check below relies on.
        Prefs::DeleteKey("PopupNewMissionShowed");
        config.BossSwipeConfig.IsEnabled = c.bossSwipe;
        config.SagaMapConfig.IsEventEnabled = c.mapEvents;
        OpenMap(settings->levelUnlockSwipe);
        EXPECT_EQ(IsShown(menu().unlockMissionPopup), c.shown) << c.bossSwipe << c.mapEvents;
        EXPECT_EQ(Prefs::GetInt("PopupNewMissionShowed"), c.stored) << c.bossSwipe << c.mapEvents;
    }
    config = {};
    OpenMap(settings->levelUnlockSwipe);
    EXPECT_FALSE(IsShown(menu().unlockMissionPopup)) << "once only";
    Prefs::DeleteKey("PopupNewMissionShowed");
    OpenMap(settings->levelUnlockSwipe + 1);
    EXPECT_FALSE(IsShown(menu().unlockMissionPopup)) << "only at the unlock level itself";
}

TEST_F(Menu, EachZoneOfTenLevelsHasItsMusic) {
    const auto sound = [] { return SoundManager::get.get(); };
    config.ZoningConfig.IsEnabled = true;
    // The tens pick the zone: 25 gives 2 and 14 gives 1, while 31 comes round to 0 again.
    for (const auto& [finished, zone] : {std::pair{25, 2}, {31, 0}, {14, 1}}) {
        OpenMap(finished);
        StepSeconds(1);
        EXPECT_EQ(sound()->musicSource->clip(), sound()->backgroundSounds[zone]) << finished;
    }
    // This emptied list has to outlast the scene load below for the ambient track to be chosen.
    sound()->backgroundSounds.clear();
    OpenMap(25);
    StepSeconds(1);
    EXPECT_EQ(sound()->musicSource->clip(), sound()->ambientTrack) << "no zone music: the ambient one";
}

TEST_F(Menu, CoinsArriveInBurstsAndLandOnTheCounter) {
    Prefs::SetInt("HasHaptic", 1);
    config.CoinSystem.IsEnabled = true;
    OpenMap(3);
    const Transform* spawn = menu().menuCurrency->transform()->Find("CoinsWinSpawnPoint");
    menu().GainCoinsAnim(12);
    // The first burst is there as soon as the call returns, before a frame has passed. The loop
    // notes just the changes, so 3, 8, 12 means bursts of 3, 5 and 4.
    std::vector<std::size_t> made{spawn->children().size()};
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        if (spawn->children().size() != made.back()) made.push_back(spawn->children().size());
    }
    EXPECT_THAT(made, ElementsAre(3, 8, 12));
    StepSeconds(1.6f);
    EXPECT_THAT(spawn->children(), IsEmpty());
    EXPECT_THAT(haptics.played, Contains(HapticPreset::MediumImpact));
    EXPECT_EQ(root().currency, 0) << "only shown: the caller pays";
}

TEST_F(Menu, WithoutLivesTheLivesWidgetIsGone) {
    OpenMap(3);
    EXPECT_FALSE(IsShown(menu().livesMenuUI));
    // The opening above ran on the untouched config, in which lives are off.
    config.LivesSystemConfig.IsEnabled = true;
    OpenMap(3);
    EXPECT_TRUE(IsShown(menu().livesMenuUI));
}

}  // namespace
}  // namespace test
