/*
 * Sets up four level packs in known states, then checks how the pack list, a pack's page, the
 * unlock offer and the shop are drawn. SetUp prepares the configuration, the shared settings and
 * the saved progress; OpenMap then applies the configuration and loads the scene, so it comes
 * first in each test. From there taps lead from screen to screen, with time to settle before each
 * shot that the colour checks read.
 */
#include "engine/assets/Resources.h"
#include "game/meta/IAPShop.h"
#include "game/meta/PackPurchaseButton.h"
#include "game/root/FullscreenPopup.h"
#include "game/scenes/Theme.h"
#include "game/screens/LevelButton.h"
#include "game/screens/LevelPackButton.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/LevelPackMenu.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "game/screens/UnlockPackPopup.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

/// The pack menus and the shop as the shipped configuration shows them with packs and coins on.
class PackScreens : public DisplayTest {
protected:
    // The base goes first, as it opens the window and makes the renderer. The three features are
    // switched on in the test's own copy of the shipped configuration, which takes effect in
    // OpenMap.
    void SetUp() override {
        DisplayTest::SetUp();
        config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
        config.LevelPack.IsEnabled = true;
        config.CoinSystem.IsEnabled = true;
        config.PermanentBoosters.IsEnabled = true;
        // Four packs, in each of the looks a pack can have.
        const std::pair<const char*, const char*> packs[] = {{"Sunrise", "Sprites/star"},
                                                             {"Glacier", "Sprites/ice"},
                                                             {"Clockwork", "Sprites/countdown"},
                                                             {"Jungle", "Sprites/palm"}};
        // Trims the list to four or fills it up with copies of the first pack, so at least one
        // must exist. A copy keeps the first pack's levels; only ID, button and price are then set
        // apart.
        settings->levelPacks.resize(std::size(packs), settings->levelPacks.front());
        for (std::size_t i = 0; i < std::size(packs); ++i) {
            settings->levelPacks[i].ID = packs[i].first;
            settings->levelPacks[i].button = packs[i].second;
            // Prices come to 0, 200, 400 and 600. With the 450 coins stored below, the locked
            // Clockwork at 400 can be bought and Jungle at 600 cannot.
            settings->levelPacks[i].price = 200 * static_cast<int>(i);
        }
        // The key is the pack's ID followed by \"Unlocked\". Clockwork and Jungle get none, which
        // leaves them locked.
        Prefs::SetInt("SunriseUnlocked", 1);
        Prefs::SetInt("GlacierUnlocked", 1);
        // Three stars on every level of the list make Sunrise the complete pack, however many
        // levels it has.
        const int count = static_cast<int>(settings->levelPacks.front().listSuperLevels.size());
        for (int level = 0; level < count; ++level) Prefs::SetInt(Concat("StarsForLevel-Sunrise-", level), 3);
        // Stars for Glacier's levels 0 to 3, so the pack is begun but not complete. Level 4 has no
        // entry, and the page test relies on it as a level still to play.
        const int glacier[] = {3, 2, 0, 1};
        for (int level = 0; level < std::ssize(glacier); ++level)
            Prefs::SetInt(Concat("StarsForLevel-Glacier-", level), glacier[level]);
        Prefs::SetInt("Currency", 450);
    }
    void OpenMap() {
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
        StepSeconds(1);
    }
    static MainMenu& menu() { return *root().mainMenu; }
    static LevelPackButtonsMenu& list() { return *menu().levelPacksMenu; }
};

TEST_F(PackScreens, ThePackListShowsEachPackCompleteInProgressOrLockedWithItsPrice) {
    OpenMap();
    Shoot("pack-list");
    // Stops the test before the entries are indexed if the list has a different length.
    ASSERT_EQ(list().levelPacksItemsUI.size(), 4u);
    const LevelPackButton& complete = *list().levelPacksItemsUI[0];
    const LevelPackButton& begun = *list().levelPacksItemsUI[1];
    const LevelPackButton& locked = *list().levelPacksItemsUI[2];
    EXPECT_GT(CoverageOf(complete.complete, Color::Rgb(0xD8F6E6)), 0.3f) << "the complete pack's green card";
    EXPECT_GT(CoverageOf(begun.progressionFill->transform(), theme::kGold), 0.2f) << "its bar, partly filled";
    // The orange belongs to the element around the price text, so the parent is measured and not
    // the label.
    EXPECT_GT(CoverageOf(locked.progressionPrice->transform()->parent(), theme::kOrange), 0.3f)
        << "the price";
    EXPECT_TRUE(IsShown(locked.TutoHand)) << "the first pack the player can afford";
}

TEST_F(PackScreens, APackPageShowsItsLevelsWithTheirStars) {
    OpenMap();
    // Taps the item where it lies on screen; index 1 is Glacier, which is unlocked, so its page
    // opens.
    Tap(Vec2(list().levelPacksItemsUI[1]->transform()->position()));
    StepSeconds(0.5f);
    Shoot("pack-page");
    const LevelPackMenu& page = *list().packMenu;
    ASSERT_TRUE(IsShown(page.menu));
    const LevelButton& won = *page.buttons[0];
    // The third star is filled only for a full score, so this one check stands for three stars.
    EXPECT_GT(CoverageOf(won.starsFill[2]->transform(), theme::kGold), 0.2f) << "three stars";
    EXPECT_GT(CoverageOf(won.completedBg->transform(), Color::Rgb(0xD8F6E6)), 0.3f);
    const LevelButton& toPlay = *page.buttons[4];
    EXPECT_LT(CoverageOf(toPlay.starsFill[0]->transform(), theme::kGold), 0.05f) << "no star";
    EXPECT_GT(CoverageOf(toPlay.unlockeBG->transform(), kWhite), 0.3f);
}

TEST_F(PackScreens, TheUnlockOfferAndTheShop) {
    OpenMap();
    // Index 2 is the locked Clockwork, so the same kind of tap brings up the offer and not a page.
    Tap(Vec2(list().levelPacksItemsUI[2]->transform()->position()));
    StepSeconds(0.6f);
    Shoot("pack-unlock");
    EXPECT_TRUE(IsShown(list().unlockPackPopup->popup));
    EXPECT_GT(CoverageOf(list().unlockPackPopup->text->transform(), theme::kInk), 0.02f) << "the offer";
    // Hidden at once, so that the offer does not lie over the shop in the next picture.
    list().unlockPackPopup->HideInstant();

    ASSERT_TRUE(Tap("Tab0"));
    StepSeconds(0.8f);
    Shoot("pack-shop");
    // Also guarantees that there is a first button for front() to return.
    ASSERT_GE(IAPShop::instance->buttons.size(), 6u);
    const Transform* first = IAPShop::instance->buttons.front()->transform();
    EXPECT_GT(CoverageOf(first, kWhite), 0.3f) << "the first pack's card";
}

}  // namespace
}  // namespace test
