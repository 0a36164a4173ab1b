/*
 * Plays the paint mode on a 540 by 960 screen and judges it mostly by the drawn picture: buying an
 * island element and choosing its colour, waiting out the timer page, and earning paint by a win.
 * The saved state and the config are written first, since the map or the board is opened on top of
 * them. After each tap the clock is stepped to let the screen settle, and Shoot takes the picture
 * that the colour checks after it are about.
 */
#include "engine/assets/Resources.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraElementButton.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/Theme.h"
#include "game/screens/MainMenu.h"
#include "tests/display/MapDisplayTest.h"

namespace test {
namespace {

/// The map scene with the paint mode on, as the shipped configuration has it.
class PaintScreens : public MapDisplayTest {
protected:
    void SetUp() override {
        MapDisplayTest::SetUp();
        // Set after the base set-up, so that nothing done there can overwrite it, and before a
        // test opens the map.
        config.CalmoraConfig.IsEnabled = true;
    }
    static Calmora3DHandler& scene() { return *Calmora3DHandler::Instance(); }
};

TEST_F(PaintScreens, TheIslandHalfDecoratedOffersTheNextElements) {
    // Elements 0 to 5 are bought in colours 0, 1, 2, 0, 1, 2. That leaves 6 as the one to buy
    // below, while 8 to 10 must still be hidden.
    for (int element = 0; element < 6; ++element) {
        CalmoraSave::SetUnlocked(element);
        CalmoraSave::SetSelectedColor(element, element % 3);
    }
    CalmoraSave::SetTutorialDone(true);
    // Exactly the price of element 6, so the balance checked at the end comes to 7 - 7 = 0.
    CalmoraSave::SetPaintCollected(7);
    OpenMap(30);
    ASSERT_TRUE(Tap("PaintButton"));
    StepSeconds(1);
    Shoot("paint-scene");
    const auto& buttons = root().mainMenu->calmoraScreen->buttons();
    ASSERT_EQ(buttons.size(), 11u);
    for (int element = 0; element < 11; ++element) {
        const CalmoraElementButton& button = *buttons[element];
        EXPECT_EQ(IsShown(&button), element < 8) << element;
        if (element < 8) {
            const Rect place = ScreenRectOf(button.transform());
            EXPECT_TRUE(place.min.x > 0 && place.max().x < 540 && place.min.y > 0 && place.max().y < 960)
                << "on screen: " << element;
        }
    }
    EXPECT_GT(CoverageOf(buttons[6]->UnlockButton->transform(), Color::Rgb(0xFF8A2B)), 0.15f)
        << "the orange pin of an element on offer";
    EXPECT_GT(CoverageOf(buttons[2]->SelectButton->transform(), kWhite), 0.2f)
        << "the white pin of a bought one";

    // The tap goes by the object's name alone; GetUnlocked(6) at the end confirms which element
    // was bought.
    ASSERT_TRUE(Tap("Unlock"));
    StepSeconds(0.5f);
    Shoot("paint-unlock-popup");
    const Transform* popup = GameObject::Find("UnlockPopup")->transform();
    const Rect card = ScreenRectOf(popup);
    EXPECT_TRUE(card.min.x >= 0 && card.max().x <= 540 && card.min.y >= 0 && card.max().y <= 960)
        << "the pond's card, by the edge of the island, stays whole on the screen";
    EXPECT_GT(CoverageOf(popup->Find("BuyButton/bg"), theme::kGreen), 0.4f);
    EXPECT_GT(CoverageOf(popup->Find("Title"), theme::kInk), 0.03f) << "its name";

    ASSERT_TRUE(Tap("BuyButton"));
    StepSeconds(1);
    Shoot("paint-color-choice");
    // The first colour looks like the locked pond and is not offered: the other two close up around it.
    const Transform* row = GameObject::Find("ColorChoice")->transform();
    EXPECT_FALSE(IsShown(row->Find("Slots/Color0")));
    const Rect sheet = ScreenRectOf(row), second = ScreenRectOf(row->Find("Slots/Color1")),
               third = ScreenRectOf(row->Find("Slots/Color2"));
    // The left edge of one and the right edge of the other must add up to twice the sheet's
    // middle. On a sheet from 0 to 540, edges at 150 and 390 add up to 540 and pass.
    EXPECT_NEAR(second.min.x + third.max().x, 2 * sheet.min.x + sheet.size.x, 2) << "centred on the sheet";
    EXPECT_GT(CoverageOf(row->Find("Slots/Color1/bg"), theme::kPale), 0.2f);
    ASSERT_TRUE(Tap("Color1"));
    StepSeconds(1);
    Shoot("paint-colored");
    EXPECT_TRUE(CalmoraSave::GetUnlocked(6));
    EXPECT_EQ(CalmoraSave::PaintCollected(), 0) << "the pond costs 7";
}

TEST_F(PaintScreens, TheTimerPageCountsDownToTheUnlock) {
    config.ComingSoonRV.IsEnabled = true;
    InfiniteRVScreen::SetRVUsedTime(4);
    OpenMap(30);
    ASSERT_TRUE(Tap("Tab0"));
    StepSeconds(1);
    Shoot("paint-timer");
    InfiniteRVScreen& page = *root().mainMenu->InfiniteRVScreen;
    // 127 hours are 5 whole days, 120 hours, and 7 more; the hours are padded to two digits and
    // the days are not.
    EXPECT_EQ(page.DaysText->text, "5");
    EXPECT_EQ(page.HoursText->text, "07");
    EXPECT_GT(CoverageOf(page.Fill->transform(), theme::kGold), 0.4f) << "the gauge, 127 hours of 168 left";
    EXPECT_GT(CoverageOf(GameObject::Find("VideoButton")->transform(), theme::kPurple), 0.3f);

    // Three hours more than the 127 left, so the countdown has run out.
    clock.utc += std::chrono::hours(130);
    StepSeconds(0.5f);
    Shoot("paint-timer-ready");
    EXPECT_GT(CoverageOf(GameObject::Find("UnlockButton")->transform(), theme::kGreen), 0.3f);
    ASSERT_TRUE(Tap("UnlockButton"));
    StepSeconds(1);
    Shoot("paint-timer-unlocked");
    EXPECT_TRUE(IsShown(page.RewardUI));
    EXPECT_GT(CoverageOf(page.RewardUI->transform()->Find("PaintButton"), Color::Rgb(0xFF4F8B)), 0.2f)
        << "the way to the island";
}

TEST_F(PaintScreens, AWinShowsThePaintBesideTheStars) {
    Prefs::SetString("Username", "YOU");
    Prefs::SetInt("LastLevelFinished", 8);
    // The win screen as the other screenshots show it, with only the paint mode switched on.
    config = {};
    // Resetting the whole config also undid what SetUp had switched on, so the flag has to be set
    // again before the board is played.
    config.CalmoraConfig.IsEnabled = true;
    Play(kOneMoveBoard);
    ASSERT_TRUE(PlayToWinScreen());
    StepSeconds(3);
    Shoot("paint-win");
    EXPECT_EQ(CalmoraSave::PaintCollected(), 1);
    EXPECT_GT(CoverageOf(ui().totalPaintTextWin->transform(), kPaintPink), 0.05f) << "its 1";
    EXPECT_GT(CoverageOf(ui().PaintX2Parent->transform(), kPaintPink), 0.3f) << "the video doubles it";
}

}  // namespace
}  // namespace test
