#include "engine/assets/Resources.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "game/screens/SagaMapMenu.h"
#include "game/screens/TabBar.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

/// The map scene as the shipped configuration shows it.
class MapScreens : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
        clock.utc += std::chrono::hours(12);
    }
    void OpenMap(int lastLevelFinished) {
        Prefs::SetInt("LastLevelFinished", lastLevelFinished);
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
        StepSeconds(1);
    }
    static MainMenu& menu() { return *root().mainMenu; }
};

TEST_F(MapScreens, TheFirstLevelWaitsAtTheBottomOfThePath) {
    OpenMap(0);
    Shoot("map-level-1");
}

TEST_F(MapScreens, ABossLevelStandsOutAhead) {
    config.SagaMapConfig.IsEventEnabled = true;
    OpenMap(37);
    Shoot("map-level-37");
}

TEST_F(MapScreens, TheTabBarRaisesTheTabOfEachPage) {
    OpenMap(5);
    for (int page = 0; page < MainMenu::kPages; ++page) {
        ASSERT_TRUE(Tap(Concat("Tab", page)));
        StepSeconds(0.8f);
        Shoot(Concat("menu-page-", page));
    }
}

}  // namespace
}  // namespace test
