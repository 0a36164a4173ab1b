/*
 * Checks the paint mode of the map scene: buying elements with paint, colouring them, earning
 * paint through wins, and a timer page that can hold the mode back. A case sets flags and saved
 * unlocks first, then opens the map, calls the handlers behind the buttons and reads back saves
 * and visibility. Saves and scene are shared state, so both are compared after a step. The timer
 * cases move a test clock by hours and compare the time left on the page.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraElementButton.h"
#include "game/modes/CalmoraManager.h"
#include "game/modes/CalmoraPopupMenu.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/modes/CalmoraSelectionMenu.h"
#include "game/modes/InfiniteRVBottomBar.h"
#include "game/modes/InfiniteRVScreen.h"
#include "game/rules/UnlockTimer.h"
#include "game/screens/TextEcho.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

using namespace std::chrono;

/// The map scene with the paint mode on, unlocked by the levels finished.
class PaintMode : public MapSceneTest {
protected:
    void SetUp() override {
        config.CalmoraConfig.IsEnabled = true;
        CalmoraSave::SetTutorialDone(true);
    }
    static Calmora3DHandler& scene() { return *Calmora3DHandler::Instance(); }
    static Calmora3DElement& element(int index) { return *scene().Elements.at(index); }
    static CalmoraScreen& screen() { return *menu().calmoraScreen; }
    static CalmoraPopupMenu& popup() { return *screen().PopupMenu; }
    static CalmoraSelectionMenu& choice() { return *screen().SelectionMenu; }
    static std::vector<bool> Offered() {
        std::vector<bool> offered;
        for (const Ref<CalmoraElementButton>& button : screen().buttons()) offered.push_back(IsShown(button));
        return offered;
    }
    static std::vector<bool> SlotsShown() {
        std::vector<bool> shown;
        for (const Ref<Button>& slot : choice().Buttons) shown.push_back(IsShown(slot));
        return shown;
    }
    void OpenPaintScreen() {
        OpenMap(30);
        screen().Show();
        Step();
    }
    // Goes through the popup as a player does: the element's unlock leads to it and its button
    // pays. The saved paint must cover the price, since the same button otherwise shows the next
    // level and buys nothing.
    void Buy(int index) {
        element(index).Button->OnUnlock();
        popup().OnButtonClicked();
        Step();
    }
};

TEST_F(PaintMode, TheIslandOffersItsElementsInOrderAndPaintBuysThem) {
    // Element 1 is owned while element 0 is still locked, so the offers start at a gap: 0 is the
    // first locked one and 1 the one after it.
    CalmoraSave::SetUnlocked(1);
    CalmoraSave::SetPaintCollected(1);
    OpenPaintScreen();
    ASSERT_GE(scene().Elements.size(), 10u);
    std::vector<bool> expected(scene().Elements.size(), false);
    expected[0] = expected[1] = true;
    EXPECT_EQ(Offered(), expected)
        << "the first locked one and the one after it; the second was bought first";

    Buy(0);
    EXPECT_EQ(CalmoraSave::PaintCollected(), 0) << "the first costs 1";
    // Bought elements stay on offer, so four entries are true now: 0 and 1 as owned, 2 and 3 as
    // the next two.
    expected[2] = expected[3] = true;
    EXPECT_EQ(Offered(), expected) << "past the two bought, the next two";
    EXPECT_TRUE(IsShown(&choice()));
    EXPECT_FALSE(IsShown(choice().ConfirmButton)) << "a colour has to be picked first";

    screen().SetGroupAlpha(true);
    // Paint is down to 0 and this element costs 3, so the popup's button has to refuse.
    element(2).Button->OnUnlock();
    popup().OnButtonClicked();
    EXPECT_TRUE(IsShown(popup().LevelDock)) << "too little paint offers the next level";
    EXPECT_FALSE(CalmoraSave::GetUnlocked(2));
    EXPECT_EQ(CalmoraSave::PaintCollected(), 0);
    EXPECT_EQ(popup().Title->text, "Fence");
    // The map was opened with 30 levels finished, which makes 31 the next one.
    EXPECT_EQ(popup().Level->text, "Level 31");

    // The popup is still up after the refusal, so its button is pressed again without another
    // unlock. Paint goes from 3 to 0.
    CalmoraSave::SetPaintCollected(3);
    popup().OnButtonClicked();
    EXPECT_TRUE(CalmoraSave::GetUnlocked(2));
    EXPECT_EQ(CalmoraSave::PaintCollected(), 0) << "3 paint buys what costs 3";
}

TEST_F(PaintMode, AnElementJustBoughtTakesAColourOtherThanItsLockedLook) {
    CalmoraSave::SetPaintCollected(100);
    OpenPaintScreen();
    int withLockedLook = -1;
    // Stops at the first match. The index stays -1 when there is none, and the assertion after the
    // loop fails before it could be used.
    for (int index = 0; index < std::ssize(scene().Elements) && withLockedLook < 0; ++index)
        if (element(index).HasDefault()) withLockedLook = index;
    ASSERT_GE(withLockedLook, 0) << "some element has a look while it is locked";
    // Buys from 0 upwards, the order in which elements are offered. Each one before the last gets
    // colour 1 at once; the last keeps no colour, which is the state checked next.
    for (int index = 0; index <= withLockedLook; ++index) {
        Buy(index);
        if (index < withLockedLook) choice().OnColorClicked(1);
    }
    Calmora3DElement& bought = element(withLockedLook);
    // Slot 0 is withheld while the element still has its locked look. Picking colour 1 brings it
    // back, so all three are shown afterwards.
    EXPECT_EQ(SlotsShown(), (std::vector{false, true, true}));
    EXPECT_TRUE(IsShown(bought.DefaultObject)) << "until a colour is picked";
    choice().OnColorClicked(1);
    EXPECT_EQ(SlotsShown(), (std::vector{true, true, true}));
    EXPECT_FALSE(IsShown(bought.DefaultObject));
    EXPECT_TRUE(IsShown(bought.Colors[1]));
    EXPECT_EQ(choice().Icons[0]->sprite.path, bought.Colors[0]->Icon.path)
        << "the slot shown again has its picture";

    // Builds the scene again from the saves. The element is looked up afresh from here on, because
    // the reference taken earlier belongs to the scene that was replaced.
    LoadScene("MapMenu");
    Step();
    EXPECT_FALSE(IsShown(element(withLockedLook).DefaultObject)) << "nor once the scene is built again";
    EXPECT_TRUE(IsShown(element(withLockedLook).Colors[1]));
}

TEST_F(PaintMode, ColourTwoTakesOneVideoWatchedToTheEnd) {
    // Element 0 is already owned, so selecting it leads to the colours without any purchase.
    CalmoraSave::SetUnlocked(0);
    OpenPaintScreen();
    // Counts requests, not videos watched: the declined one makes it 1 and the watched one 2.
    const auto videos = [this] { return std::ranges::count(adRequests, "UnlockColor"); };
    element(0).Button->OnSelect();
    EXPECT_TRUE(IsShown(choice().RVIcon));

    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Decline;
    choice().OnColorClicked(2);
    Step();
    EXPECT_EQ(videos(), 1);
    EXPECT_FALSE(CalmoraSave::GetRVUnlocked(0));
    EXPECT_EQ(CalmoraSave::GetSelectedColor(0), 0) << "a video not watched changes nothing";

    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Watch;
    choice().OnColorClicked(2);
    Step();
    EXPECT_EQ(videos(), 2);
    EXPECT_TRUE(CalmoraSave::GetRVUnlocked(0));
    EXPECT_EQ(CalmoraSave::GetSelectedColor(0), 2);
    EXPECT_FALSE(IsShown(choice().RVIcon));

    // Leaves colour 2 and returns to it. A second charge would raise the count to 3.
    choice().OnColorClicked(1);
    choice().OnColorClicked(2);
    EXPECT_EQ(videos(), 2) << "once is enough";
    EXPECT_EQ(CalmoraSave::GetSelectedColor(0), 2);
    choice().OnConfirmClicked();
    element(0).Button->OnSelect();
    EXPECT_FALSE(IsShown(choice().RVIcon));
}

TEST_F(PaintMode, AWinPaysOnePaintOnceTheModeIsOpenAndTheVideoAnother) {
    // The number of finished levels is saved before the board starts, since it decides whether the
    // win pays paint. The last second lets the win screen settle.
    const auto win = [this](int finished) {
        Prefs::SetInt("LastLevelFinished", finished);
        Play(kOneMoveBoard);
        EXPECT_TRUE(PlayToWinScreen());
        StepSeconds(1);
    };
    win(6);
    EXPECT_EQ(CalmoraSave::PaintCollected(), 0) << "before the eighth level";
    EXPECT_FALSE(IsShown(ui().PaintCountParent));
    EXPECT_TRUE(IsShown(ui().starsAppearParent));

    win(8);
    EXPECT_EQ(CalmoraSave::PaintCollected(), 1);
    EXPECT_TRUE(IsShown(ui().PaintCountParent));
    EXPECT_FALSE(IsShown(ui().starsAppearParent));
    EXPECT_EQ(ui().totalPaintTextWin->text, "1");
    // The parent of the stars is hidden on this win, so the total is read from the echo placed
    // under the paint.
    EXPECT_EQ(ui().PaintCountParent->GetComponentInChildren<TextEcho>()->echo->text,
              ui().totalStarsTextwin->text)
        << "the stars stay in view beside the paint";
    ASSERT_TRUE(Tap("DoubleStarsButton"));
    StepSeconds(2);
    EXPECT_EQ(CalmoraSave::PaintCollected(), 2);
    EXPECT_EQ(ui().totalPaintTextWin->text, "2");
}

/// The paint mode unlocked on the video timer page, page 0 while coins are off.
class PaintTimer : public PaintMode {
protected:
    // The base setup comes first: the timer only adds a flag to a mode that is already on.
    void SetUp() override {
        PaintMode::SetUp();
        config.ComingSoonRV.IsEnabled = true;
    }
    static InfiniteRVScreen& page() { return *menu().InfiniteRVScreen; }
    // Days are unpadded and the rest take two digits, so five hours read "0", "05", "00", "00".
    static std::vector<std::string> Shown() {
        return {page().DaysText->text, page().HoursText->text, page().MinText->text, page().SecText->text};
    }
    // One second is enough for the video and the page's count-down to end before the labels are
    // read.
    void WatchVideo() {
        page().OnRVClicked();
        StepSeconds(1);
    }
};

TEST_F(PaintTimer, CountsAWeekDownAndEachVideoTakesTenHoursOff) {
    OpenMap(30);
    ASSERT_TRUE(IsShown(&page()));
    // A first opening counts from an hour ago: 168 hours less 1 are 167, or 6 days and 23 hours.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"6", "23", "00", "00"}));
    EXPECT_FLOAT_EQ(page().Fill->fillAmount, 167.0f / 168);
    EXPECT_FALSE(CalmoraManager::IsUnlocked(0)) << "whatever the level";

    // 167 less 49 leaves 118 hours, and three videos take off 30 more: 88 hours, or 3 days and 16
    // hours.
    clock.utc += hours(49);
    for (int video = 0; video < 3; ++video) WatchVideo();
    EXPECT_EQ(InfiniteRVScreen::RVUsedTime(), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "16", "00", "00"}));

    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Decline;
    WatchVideo();
    EXPECT_EQ(InfiniteRVScreen::RVUsedTime(), 3) << "a video not watched to the end";

    // 88 less 83 leaves 5 hours, fewer than the ten that a video takes off.
    clock.utc += hours(83);
    Step();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "05", "00", "00"}));
    ads.outcome = sdk::ScriptedAdPolicy::Outcome::Watch;
    // Steps by hand instead of through the helper, whose full second would run past the moment
    // when the labels are still counting.
    page().OnRVClicked();
    StepSeconds(0.25f);
    EXPECT_TRUE(IsShown(page().RVUI)) << "the count-down still runs";
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "00", "00", "00"})) << "down to zero, not below";
    EXPECT_FLOAT_EQ(page().Fill->fillAmount, 0);
    EXPECT_FALSE(IsShown(page().RVUI));
    EXPECT_TRUE(IsShown(page().ReadyToUnlock));
    EXPECT_FALSE(CalmoraManager::IsUnlocked(0)) << "until the unlock button";

    InfiniteRVBottomBar& tab = *FindObjectOfType<InfiniteRVBottomBar>();
    page().OnUnlockClicked();
    EXPECT_TRUE(CalmoraManager::IsUnlocked(0));
    EXPECT_TRUE(IsShown(page().RewardUI));
    EXPECT_EQ(tab.Image->sprite.path, tab.PaintSprite.path) << "the tab leads to the paint mode now";

    // With no level finished the level rule could not open the mode, so the reward shown comes
    // from the saved unlock.
    OpenMap(0);
    EXPECT_TRUE(IsShown(page().RewardUI)) << "for good";
}

TEST_F(PaintTimer, TheStartIsReadInEitherNumberFormatAndAnUnreadableOneCountsFromAnHourAgo) {
    const DateTime now = clock.LocalNow();
    std::string stored = StoredStartText(ToOADate(now - hours(12)));
    std::ranges::replace(stored, '.', ',');
    Prefs::SetString(InfiniteRVScreen::START_TIME_PREF, stored);
    EXPECT_EQ(InfiniteRVScreen::StartTime(), now - hours(12)) << stored;

    // This text is no number in either format. The fallback is written back too, so later reads do
    // not drift along with the clock.
    Prefs::SetString(InfiniteRVScreen::START_TIME_PREF, "12/29/2026");
    EXPECT_EQ(InfiniteRVScreen::StartTime(), now - hours(1));
    EXPECT_EQ(Prefs::GetString(InfiniteRVScreen::START_TIME_PREF), StoredStartText(ToOADate(now - hours(1))));

    // The stored local start was 1 hour old. Three hours more on the local clock make it 4, and
    // 168 less 4 is 164 hours, or 6 days and 20 hours.
    clock.localOffset = hours(3);
    OpenMap(30);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"6", "20", "00", "00"}))
        << "a local-clock date moves with the zone";
}

TEST_F(PaintTimer, WithoutTheTimerTheTabShowsNoDotAndTheLevelsUnlock) {
    config.ComingSoonRV.IsEnabled = false;
    OpenMap(8);
    InfiniteRVBottomBar& tab = *FindObjectOfType<InfiniteRVBottomBar>();
    EXPECT_FALSE(IsShown(tab.Notification));
    EXPECT_FALSE(IsShown(&page()));
    EXPECT_TRUE(CalmoraManager::IsUnlocked(0));
    EXPECT_FALSE(CalmoraManager::IsUnlocked(1));
}

}  // namespace
}  // namespace test
