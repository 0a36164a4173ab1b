/*
 * Sets up packs, coins and stars as stored preferences, loads the map from them, taps its widgets
 * and reads back what is shown. The fixture switches packs and coins on and defines three packs
 * before any scene is loaded; a test then stores its own state and calls Open, so that the pack
 * list is built from it. Helpers turn the widgets into short strings, which the tests compare
 * whole. The last test goes through play instead and follows the win screen's next button from
 * pack to pack.
 */
#include "game/root/FullscreenPopup.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/screens/LevelButton.h"
#include "game/screens/LevelPackButton.h"
#include "game/screens/LevelPackButtonsMenu.h"
#include "game/screens/LevelPackMenu.h"
#include "game/screens/UnlockPackPopup.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

/// Packs whose every level is one board, "PackBoard".
LevelPackData Pack(std::string id, int levels, int price) {
    LevelPackData pack;
    pack.ID = std::move(id);
    pack.price = price;
    // The number of entries is the pack's length, the 12 in "3 / 12", so it can be chosen freely
    // while a single board has to exist.
    pack.listSuperLevels.assign(levels, SuperLevelData{{"PackBoard"}, false});
    return pack;
}

// Writes one preference per level, counted from 0: {3, 0} for Beta stores 3 under
// StarsForLevel-Beta-0 and 0 under StarsForLevel-Beta-1. A stored 0 is a win without stars, while
// -1 reads as never won, just like a level past the end of the list, for which nothing is written.
void StoreStars(const std::string& pack, const std::vector<int>& stars) {
    for (int level = 0; level < std::ssize(stars); ++level)
        Prefs::SetInt(Concat("StarsForLevel-", pack, "-", level), stars[level]);
}

class PackMenus : public MapSceneTest {
protected:
    void SetUp() override {
        config.LevelPack.IsEnabled = true;
        config.CoinSystem.IsEnabled = true;
        AddBoard("PackBoard", kOneMoveBoard);
        settings->levelPacks = {Pack("Alpha", 10, 0), Pack("Beta", 12, 200), Pack("Gamma", 10, 300)};
        // Alpha starts as the one pack bought. A test that clears the preferences has to store
        // this again.
        Prefs::SetInt("AlphaUnlocked", 1);
    }
    // Coins are stored before the map loads. Other preferences stay as they are between calls, so
    // a test can open the map again to see what was kept.
    void Open(int coins) {
        Prefs::SetInt("Currency", coins);
        OpenMap(0);
    }
    /// Taps the middle of the widget.
    void TapOn(const Component& widget) {
        // A failed ASSERT_TRUE returns from this helper alone: no tap is made, the failure is
        // recorded, and the calling test goes on.
        ASSERT_TRUE(IsShown(&widget));
        Tap(Vec2(widget.transform()->position()));
    }
    // Starts from menu() at each call instead of a kept reference, so that it finds the current
    // list after another Open.
    static LevelPackButtonsMenu& list() { return *menu().levelPacksMenu; }
    static LevelPackMenu& page() { return *list().packMenu; }
    static LevelPackButton& button(int pack) { return *list().levelPacksItemsUI.at(pack); }
    /// The look shown, with its texts.
    static std::string LookOf(const LevelPackButton& pack) {
        // Adds a part for each look that is on and does not stop at the first, so two looks shown
        // together give a joined string that matches no expectation.
        std::string look;
        if (IsShown(pack.locked))
            look += "locked " + pack.titleLocked->text + " " + pack.progressionPrice->text;
        // The fill is the share of levels won as a fraction: 3 of 12 gives 0.25.
        if (IsShown(pack.unlocked))
            look += Concat("unlocked ", pack.titleUnlocked->text, " ", pack.progressionUnlocked->text, " ",
                           pack.progressionFill->fillAmount);
        if (IsShown(pack.complete))
            look += "complete " + pack.titleComplete->text + " " + pack.progressionComplete->text;
        return look;
    }
    // Joins the IDs with nothing between them, so two hands would read "BetaGamma" and fail
    // against "Beta".
    static std::string HandsShown() {
        std::string hands;
        for (const Ref<LevelPackButton>& pack : list().levelPacksItemsUI)
            hands += IsShown(pack->TutoHand) ? pack->packData.ID : "";
        return hands;
    }
    /// Each level button on show: its title, and its stars or "-" for a level never won.
    static std::vector<std::string> LevelsShown() {
        std::vector<std::string> shown;
        for (const Ref<LevelButton>& level : page().buttons) {
            // A page can hold more buttons than its pack has levels; the spare ones are hidden and
            // must not be counted.
            if (!IsShown(level)) continue;
            int stars = 0;
            for (const Ref<Image>& mark : level->starsFill) stars += IsShown(mark);
            const bool played = IsShown(level->completedBg);
            // A level shows one of the two backgrounds, never both or neither.
            EXPECT_NE(played, IsShown(level->unlockeBG)) << level->title->text;
            // The stars follow the title directly: "Level 13" is level 1 with three stars, and
            // "Level 20" is level 2 won without any, which keeps it apart from the unplayed "Level
            // 3-".
            shown.push_back(level->title->text + (played ? std::to_string(stars) : "-"));
        }
        return shown;
    }
};

TEST_F(PackMenus, EachPackShowsLockedWithItsPriceInProgressOrCompleteFromWhatIsStored) {
    struct Case {
        const char* what;
        bool betaBought;
        std::vector<int> alphaStars, betaStars;
        std::vector<std::string> looks;
    };
    const std::vector<int> allAlpha(10, 2);
    // In the second case {3, 0, -1, 1, 2} holds four entries of 0 or more, so four of ten levels
    // count as won: "4 / 10" and a fill of 0.4.
    const Case cases[] = {
        {"nothing played", false, {}, {}, {"unlocked Alpha 0 / 10 0", "locked Beta 200", "locked Gamma 300"}},
        {"a win without stars counts",
         false,
         {3, 0, -1, 1, 2},
         {},
         {"unlocked Alpha 4 / 10 0.4", "locked Beta 200", "locked Gamma 300"}},
        {"stars on a pack not bought are not shown",
         false,
         allAlpha,
         {1, 1},
         {"complete Alpha 10 / 10", "locked Beta 200", "locked Gamma 300"}},
        {"bought",
         true,
         allAlpha,
         {1, 1, 1},
         {"complete Alpha 10 / 10", "unlocked Beta 3 / 12 0.25", "locked Gamma 300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps the stars and unlocks of one case out of the next. Alpha's unlock from SetUp is
        // lost with them.
        Prefs::DeleteAll();
        Prefs::SetInt("AlphaUnlocked", 1);
        Prefs::SetInt("BetaUnlocked", c.betaBought);
        StoreStars("Alpha", c.alphaStars);
        StoreStars("Beta", c.betaStars);
        Open(0);
        std::vector<std::string> looks;
        for (const Ref<LevelPackButton>& pack : list().levelPacksItemsUI) looks.push_back(LookOf(*pack));
        EXPECT_EQ(looks, c.looks);
    }
    const GridLayout& grid = *list().packItemsParent;
    // Three packs make three rows, each a cell and its spacing high, and the margins are added
    // once.
    EXPECT_FLOAT_EQ(list().scrollableContent->sizeDelta.y,
                    3 * (grid.cellSize.y + grid.spacing.y) + list().gridMargins);
}

// TutoPackLevel remembers that the hand was shown. At 199 coins Beta's price of 200 is out of
// reach and the value stays 0; at 250 Beta can be paid but not Gamma at 300; at 1000 both could
// be, yet the stored 1 keeps the hand away.
TEST_F(PackMenus, TheHandPointsOnceAtTheFirstPackThePlayerCanAfford) {
    Open(199);
    EXPECT_EQ(HandsShown(), "");
    EXPECT_EQ(Prefs::GetInt("TutoPackLevel"), 0);
    Open(250);
    EXPECT_EQ(HandsShown(), "Beta") << "one pack only, though two are locked";
    EXPECT_EQ(Prefs::GetInt("TutoPackLevel"), 1);
    Open(1000);
    EXPECT_EQ(HandsShown(), "") << "never again";
}

TEST_F(PackMenus, ALockedPackIsOfferedOnlyToAPlayerWhoCanPayAndTheConfirmChecksAgain) {
    Open(150);
    TapOn(button(1));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown(list().notEnoughCoinsPopup));
    EXPECT_FALSE(IsShown(list().unlockPackPopup));
    EXPECT_TRUE(log.Contains("CLICK BUT NO COINS"));
    list().notEnoughCoinsPopup->HideInstant();

    // 150 + 100 = 250, enough for the price of 200, so the same tap now leads to the offer.
    root().AddCurrency(100, false, 0);
    TapOn(button(1));
    StepSeconds(0.5f);
    UnlockPackPopup& offer = *list().unlockPackPopup;
    ASSERT_TRUE(IsShown(offer.popup));
    EXPECT_EQ(offer.text->text, "Unlock\nBeta\nfor 200 Coins?");

    // The coins were spent elsewhere while the offer was open.
    root().AddCurrency(-150, false, 0);
    // 250 - 150 leaves 100 against a price of 200. The offer was made on the older balance, so the
    // confirm has to compare again and change nothing.
    ASSERT_TRUE(Tap("UnlockPackOk"));
    StepSeconds(0.3f);
    EXPECT_TRUE(IsShown(offer.popup)) << "it stays open";
    EXPECT_TRUE(IsShown(offer.notEnoughCurrencyText));
    EXPECT_EQ(root().currency, 100);
    EXPECT_EQ(Prefs::GetInt("BetaUnlocked"), 0);
    StepSeconds(2.5f);
    EXPECT_FALSE(IsShown(offer.notEnoughCurrencyText)) << "the line goes after a while";

    // 100 + 100 is exactly 200: a balance equal to the price is enough.
    root().AddCurrency(100, false, 0);
    ASSERT_TRUE(Tap("UnlockPackOk"));
    EXPECT_FALSE(IsShown(&offer)) << "closed at once";
    EXPECT_EQ(root().currency, 0) << "exactly the price";
    EXPECT_EQ(Prefs::GetInt("BetaUnlocked"), 1);
    // The state changes with the purchase and the look follows later, so for a moment isUnlocked
    // is true while the locked graphics still show.
    EXPECT_TRUE(button(1).isUnlocked);
    EXPECT_TRUE(IsShown(button(1).locked)) << "the old look until the button has grown";
    StepSeconds(0.55f);
    EXPECT_EQ(LookOf(button(1)), "unlocked Beta 0 / 12 0");
    EXPECT_TRUE(IsShown(button(1).unlockFX));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(button(1).transform()->localScale.x, 1) << "back to its size";

    // A fresh load shows that the unlock comes from what was stored and not from the button's own
    // state.
    Open(0);
    EXPECT_EQ(LookOf(button(1)), "unlocked Beta 0 / 12 0") << "kept";
}

TEST_F(PackMenus, APackPageShowsEveryLevelWithItsStarsOnButtonsKeptFromPackToPack) {
    Prefs::SetInt("BetaUnlocked", 1);
    StoreStars("Beta", {3, 0, -1, 2});
    StoreStars("Alpha", {1});
    Open(0);
    EXPECT_FALSE(IsShown(page().menu));
    TapOn(button(1));
    EXPECT_EQ(ReloadSceneSettings::currentPackID, "Beta");
    ASSERT_TRUE(IsShown(page().menu));
    EXPECT_EQ(page().packName->text, "Beta");
    const std::vector<std::string> beta = LevelsShown();
    ASSERT_EQ(beta.size(), 12u);
    // The stars {3, 0, -1, 2} read as 3, 0, "-" and 2. The fifth level has nothing stored and
    // reads "-" as well.
    EXPECT_EQ(std::vector(beta.begin(), beta.begin() + 5),
              (std::vector<std::string>{"Level 13", "Level 20", "Level 3-", "Level 42", "Level 5-"}));

    page().Hide();
    TapOn(button(0));
    EXPECT_EQ(page().buttons.size(), 12u) << "the buttons made for the longer pack are kept";
    const std::vector<std::string> alpha = LevelsShown();
    EXPECT_EQ(alpha.size(), 10u) << "two stand unused";
    EXPECT_EQ(alpha.front(), "Level 11");
    const GridLayout& grid = *page().levelButtonsParent;
    // Ten rows for Alpha's ten levels; the two unused buttons add no height.
    EXPECT_FLOAT_EQ(page().scrollableContent->sizeDelta.y,
                    10 * (grid.cellSize.y + grid.spacing.y) + page().gridMargins);

    // Level ids count from 0 and titles from 1, so button 3 is "Level 4".
    TapOn(*page().buttons[3]);
    EXPECT_EQ(ReloadSceneSettings::currentLevelID, 3);
    Step(2);
    EXPECT_EQ(scene(), "Main") << "the pack's level is played";
    EXPECT_EQ(ReloadSceneSettings::currentPackID, "Alpha");
}

TEST_F(PackMenus, NextAfterAPacksLastLevelGoesOnToTheNextPackBoughtOrBackToThePackList) {
    settings->levelPacks.push_back(Pack("Delta", 2, 500));
    Prefs::SetInt("GammaUnlocked", 1);
    Prefs::SetInt("DeltaUnlocked", 1);
    // Three wins, the last without stars, make index 3 the first level of Gamma not won.
    StoreStars("Gamma", {2, 1, 0});
    Prefs::SetInt("Bank", 0);
    ReloadSceneSettings::currentPackID = "Alpha";
    // Alpha has ten levels, so index 9 is its last.
    ReloadSceneSettings::currentLevelID = 9;
    struct Stop {
        std::string pack;
        int level;
    };
    // Beta is not bought, and Gamma was begun: on to its first level not won, then its next.
    const Stop stops[] = {{"Gamma", 3}, {"Gamma", 4}};
    // Called once for both stops: after that, Next itself has to bring up the board. All levels of
    // these packs are the same one-move board, so one swipe to the right wins any of them.
    Play(kOneMoveBoard);
    for (const Stop& stop : stops) {
        Swipe("R");
        ASSERT_TRUE(StepUntilShown(ui().menuWin));
        ui().ClickButtonNext();
        // The next level is played in "Main" too, so the scene's name cannot show the change. The
        // wait ends when the reference taken here no longer holds an object.
        const Ref<R> left = R::get;
        ASSERT_TRUE(StepUntil([&] { return !left; }));
        Step();
        EXPECT_EQ(scene(), "Main");
        EXPECT_EQ(std::pair(ReloadSceneSettings::currentPackID, ReloadSceneSettings::currentLevelID),
                  std::pair(stop.pack, stop.level));
    }
    ReloadSceneSettings::currentPackID = "Delta";
    ReloadSceneSettings::currentLevelID = 1;
    Play(kOneMoveBoard);
    Swipe("R");
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    ui().ClickButtonNext();
    // Delta is the last pack.
    EXPECT_TRUE(StepUntil([] { return scene() == "MapMenu"; }));
    Step();
    EXPECT_TRUE(IsShown(menu().levelPacksMenu)) << "where the next pack is chosen";
    // The default of -1 tells a level never stored from a win stored with 0 stars.
    EXPECT_GE(Prefs::GetInt("StarsForLevel-Delta-1", -1), 0);
}

}  // namespace
}  // namespace test
