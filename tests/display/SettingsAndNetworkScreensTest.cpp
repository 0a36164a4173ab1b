/*
 * Draws whole screens with the renderer and measures how much of a chosen element shows an
 * expected theme colour. Each test first writes the saved values it depends on, then loads a
 * scene, lets time pass, takes its picture with Shoot and only then measures. The tests on the map
 * scene also hand their configuration to RemoteConfigLoader before loading, so that the scene is
 * built from it.
 */
#include "engine/assets/Resources.h"
#include "game/scenes/Theme.h"
#include "game/screens/AirplaneFightPopup.h"
#include "game/screens/ItemMap.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "game/screens/MapMenu.h"
#include "game/screens/SettingsMenu.h"
#include "game/screens/UnlockPackPopup.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

/// The shipped configuration, drawn by the real renderer.
class SettingsAndNetworkScreens : public DisplayTest {
protected:
    void SetUp() override {
        // The base comes first because it prepares the fixture. The asset is then copied into
        // config, so a test may change single fields, as the pack offer does, and leave the loaded
        // asset as it was.
        DisplayTest::SetUp();
        config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
    }
};

TEST_F(SettingsAndNetworkScreens, TheSettingsPageShowsEachSwitchAsItStands) {
    Prefs::SetInt("LastLevelFinished", 3);
    // One switch is off and two are on, so a single picture covers both looks: green behind the
    // yes side, the locked colour behind the no side.
    Prefs::SetInt("HasHaptic", 0);
    Prefs::SetInt("HasMusic", 1);
    Prefs::SetInt("HasSFX", 1);
    RemoteConfigLoader::Use(config);
    LoadScene("MapMenu");
    MainMenu& menu = *root().mainMenu;
    menu.scroll->ScrollToScreen(4);
    StepSeconds(1.5f);
    Shoot("settings-page");

    const SettingsMenu& page = *menu.settings;
    EXPECT_GT(CoverageOf(page.music->backgroundYes->transform(), theme::kGreen), 0.4f) << "music on";
    EXPECT_GT(CoverageOf(page.sfx->backgroundYes->transform(), theme::kGreen), 0.4f) << "sound on";
    EXPECT_GT(CoverageOf(page.haptics->backgroundNo->transform(), theme::kLocked), 0.4f) << "haptics off";
    EXPECT_GT(CoverageOf(page.haptics->knob->transform(), kWhite), 0.5f);
    // Thin letters fill little of their rectangle, so text is held to 0.01 or 0.02 where filled
    // backgrounds must reach 0.4.
    EXPECT_GT(CoverageOf(page.textVersion->transform(), theme::kSoftInk), 0.01f) << "the version line";
    EXPECT_GT(CoverageOf(GameObject::Find("PrivacyButton")->transform()->Find("bg"), theme::kBlue), 0.4f);
}

TEST_F(SettingsAndNetworkScreens, TheNoNetworkPopupCoversTheBoard) {
    Prefs::SetInt("LastLevelFinished", 12);
    Prefs::SetInt("TutoBoosterShown", 1);
    // Set before the scene loads: the popup has to come up by itself, as nothing here asks for it.
    device.reachable = false;
    LoadMain();
    StepSeconds(2);
    ASSERT_TRUE(ui().airplaneFightPopup->IsShown());
    Shoot("no-network");

    const Transform* card = ui().airplaneFightPopup->popup->Find("Card");
    EXPECT_GT(CoverageOf(card->Find("Badge"), theme::kBlue), 0.4f);
    EXPECT_GT(CoverageOf(card->Find("NoNetworkRetry/bg"), theme::kGreen), 0.4f);
    EXPECT_GT(CoverageOf(card->Find("Body"), theme::kInk), 0.02f) << "its explanation";
}

TEST_F(SettingsAndNetworkScreens, ThePackOfferSaysWhatItCostsAndWhenTheCoinsFallShort) {
    config.CoinSystem.IsEnabled = true;
    Prefs::SetInt("LastLevelFinished", 3);
    RemoteConfigLoader::Use(config);
    LoadScene("MapMenu");
    StepSeconds(1);
    UnlockPackPopup& popup = *root().mainMenu->levelPacksMenu->unlockPackPopup;
    LevelPackData pack;
    pack.ID = "Forest";
    pack.price = 150;
    popup.Show(pack, [] {});
    StepSeconds(0.6f);
    // Accepting the offer is what should bring up the red line, since the test gives the player no
    // coins towards the price of 150.
    ASSERT_TRUE(Tap("UnlockPackOk"));
    StepSeconds(0.5f);
    Shoot("unlock-pack");

    EXPECT_GT(CoverageOf(popup.text->transform(), theme::kInk), 0.02f) << "the question";
    EXPECT_GT(CoverageOf(popup.notEnoughCurrencyText->transform(), theme::kRed), 0.02f) << "not enough";
    EXPECT_GT(CoverageOf(popup.okButton->Find("bg"), theme::kGreen), 0.4f);
}

TEST_F(SettingsAndNetworkScreens, TheOlderMapShowsTheLevelToPlayAmongThoseAroundIt) {
    Prefs::SetInt("LastLevelFinished", 5);
    Prefs::SetInt("TutoBoosterShown", 1);
    LoadMain();
    ui().Init(Mode::MAP);
    StepSeconds(1);
    Shoot("older-map");

    // The list counts from 0: with 5 saved as the last level finished, item 5 is the one to play
    // and item 4 the last one played.
    const ItemMap& current = *ui().menuMap->listItemMap.at(5);
    EXPECT_GT(CoverageOf(current.backgroundCurrent->transform(), theme::kOrange), 0.3f);
    EXPECT_GT(CoverageOf(ui().menuMap->listItemMap.at(4)->backgroundPlayed->transform(), theme::kGreen),
              0.3f);
    EXPECT_GT(CoverageOf(GameObject::Find("MapPlayButton")->transform()->Find("bg"), theme::kGreen), 0.4f);
}

}  // namespace
}  // namespace test
