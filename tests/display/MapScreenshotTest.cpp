/*
 * Loads the map at chosen levels and checks that nodes, event markers, the play button and the
 * tabs are drawn in their colours and places. A test first adjusts `config` if it needs events,
 * then calls OpenMap, which applies the configuration and loads the scene, and then shoots a
 * frame. The colour checks read that frame, while InView works from the live layout and needs no
 * picture.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "game/modes/SagaMapEventButton.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/modes/SagaMapEventUI.h"
#include "game/scenes/Theme.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "game/screens/SagaMapMenu.h"
#include "game/screens/TabBar.h"
#include "tests/display/MapDisplayTest.h"

namespace test {
namespace {

constexpr Color kBossRibbon = Color::Rgb(0xFF3D68);

/// The map scene as the shipped configuration shows it, at noon.
class MapScreens : public MapDisplayTest {
protected:
    static MainMenu& menu() { return *root().mainMenu; }
    // The index counts places in the map's list, not levels: with 37 levels finished, level 38 is
    // at index 2 and level 40 at index 4.
    static ItemMap& node(int index) { return *menu().sagaMap->listItems.at(index); }
    /// Whether all of the element is on screen between the top bar and the play button.
    static bool InView(const Transform* element) {
        // Screen y grows upwards, so an element clear of the play button has its lower edge above
        // the button's upper edge. Touching either bar counts as out of view, while touching the
        // sides of the screen does not.
        const Rect area = ScreenRectOf(element);
        const Rect top = ScreenRectOf(GameObject::Find("TopBar")->transform());
        const Rect play = ScreenRectOf(GameObject::Find("PlayButton")->transform());
        return area.min.y > play.max().y && area.max().y < top.min.y && area.min.x >= 0 &&
               area.max().x <= Screen::width();
    }
};

TEST_F(MapScreens, TheFirstLevelWaitsAtTheBottomOfThePath) {
    OpenMap(0);
    Shoot("map-level-1");
    EXPECT_TRUE(InView(node(0).backgroundCurrent->transform()));
    EXPECT_GT(CoverageOf(node(0).backgroundCurrent->transform(), theme::kOrange), 0.3f)
        << "the level to play";
    EXPECT_GT(CoverageOf(node(0).text->transform(), kWhite), 0.02f) << "its number";
    EXPECT_TRUE(InView(node(1).lockIcon->transform()));
    EXPECT_GT(CoverageOf(GameObject::Find("PlayButton")->transform()->Find("bg"), theme::kGreen), 0.5f);
    EXPECT_GT(CoverageOf(menu().tabBar->highlighter, theme::kBlue), 0.4f) << "the map's tab";
}

TEST_F(MapScreens, ABossLevelStandsOutAhead) {
    // Has to come before OpenMap, which hands `config` to the loader; a change made later would
    // miss the scene's loading.
    config.SagaMapConfig.IsEventEnabled = true;
    OpenMap(37);
    Shoot("map-level-37");
    ItemMap& boss = node(4);
    // Makes sure the index still means level 40, so that a shift in the list fails here and not as
    // a puzzling colour mismatch.
    ASSERT_EQ(boss.ID(), 40);
    ASSERT_TRUE(boss.isBoss);
    EXPECT_TRUE(InView(boss.bossCartel->transform())) << "in view, under the top bar";
    EXPECT_GT(CoverageOf(boss.bossCartel->transform(), kBossRibbon), 0.2f);
    EXPECT_GT(CoverageOf(node(2).backgroundCurrent->transform(), theme::kOrange), 0.3f) << "level 38 to play";
    // Level 39 carries an event, whose marker shows on its node.
    const SagaMapEventUI* marker = node(3).gameObject()->GetComponentInChildren<SagaMapEventUI>();
    // The search gives null when the node has no marker, so the test stops before using it.
    ASSERT_TRUE(marker);
    EXPECT_GT(CoverageOf(marker->transform(), kWhite), 0.2f);
}

TEST_F(MapScreens, TheLevelToPlayOffersItsEventOnTheMap) {
    config.SagaMapConfig.IsEventEnabled = true;
    OpenMap(35);
    Shoot("map-event");
    const auto* button = FindObjectOfType<SagaMapEventButton>();
    ASSERT_TRUE(button && button->IsShown());
    // The button's face has two greens too far apart for one colour match, so their shares are
    // added.
    EXPECT_GT(CoverageOf(button->transform(), Color::Rgb(0x2FBF6F)) +
                  CoverageOf(button->transform(), Color::Rgb(0x5EE39A)),
              0.3f)
        << "free the first time: the green face";
    EXPECT_GT(CoverageOf(button->m_MainTitleTxt->transform(), kWhite), 0.05f);
}

TEST_F(MapScreens, TheTabBarRaisesTheTabOfEachPage) {
    OpenMap(5);
    for (int page = 0; page < MainMenu::kPages; ++page) {
        ASSERT_TRUE(Tap(Concat("Tab", page)));
        // Gives the page change time to finish before the picture is taken.
        StepSeconds(0.8f);
        Shoot(Concat("menu-page-", page));
        const ButtonTab& tab = *menu().tabBar->listButtonTabs[page];
        EXPECT_GT(CoverageOf(tab.rectTransform, theme::kBlue), 0.3f) << page;
        EXPECT_GT(CoverageOf(tab.tabName->transform(), kWhite), 0.03f) << "its name, page " << page;
        // Checks one neighbour as the lowered tab; the remainder wraps round, so the last page is
        // compared with tab 0.
        const ButtonTab& other = *menu().tabBar->listButtonTabs[(page + 1) % MainMenu::kPages];
        EXPECT_LT(CoverageOf(other.rectTransform, theme::kBlue), 0.05f) << page;
    }
}

}  // namespace
}  // namespace test
