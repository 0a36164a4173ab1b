/*
 * Opens the map scene with the cheat widgets on the debug panel and works each widget by calling
 * its handlers. A test then compares the widget's label or icon with the state behind it, such as
 * Prefs, root() or CalmoraSave. The widgets stay on the panel when another scene loads, and
 * several tests rely on that. All of it is built only when HUESLIDE_CHEATS is defined.
 */
#ifdef HUESLIDE_CHEATS

#include "game/debug/CheatButtons.h"
#include "game/debug/CheatCounters.h"
#include "game/debug/CheatsManager.h"
#include "game/modes/CalmoraCurrencyCounter.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/scenes/cheats/CheatPanel.h"
#include "sdk/Debugger.h"
#include "tests/game/screens/MapSceneTest.h"

namespace test {
namespace {

/// The map scene with the paint mode, and the cheats on the debug panel, opened once.
class CheatPanel : public MapSceneTest {
protected:
    // The paint mode is switched on and the cheats are added before the map opens; the panel is
    // made visible after that, and one frame runs before a test looks for widgets.
    void SetUp() override {
        config.CalmoraConfig.IsEnabled = true;
        AddCheatPanel();
        OpenMap(0);
        sdk::Debugger::SetPanelVisible(true);
        Step();
    }
    template <class Widget>
    static Widget& widget() {
        Widget* found = FindObjectOfType<Widget>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(CheatPanel, TheWidgetsStandOnTheDebugPanelOnceARun) {
    Transform* access =
        sdk::Debugger::canvas()->transform()->Find("Panel/" + std::string(sdk::Debugger::kAccessButtonName));
    ASSERT_NE(access, nullptr);
    // Counts the access button and its siblings anew on each call. Adding the eight widgets a
    // second time would give 17 rows, so 9 after reopening and a scene change shows that they were
    // added once.
    const auto rows = [&] { return access->parent()->children().size(); };
    EXPECT_EQ(rows(), 9u) << "the access button and eight widgets";
    sdk::Debugger::SetPanelVisible(false);
    sdk::Debugger::SetPanelVisible(true);
    LoadScene("MapMenu");
    sdk::Debugger::SetPanelVisible(false);
    EXPECT_EQ(rows(), 9u);
}

TEST_F(CheatPanel, EachCounterChangesItsNumberAndSaysSo) {
    auto& level = widget<LevelCheatHandler>();
    EXPECT_EQ(level.LevelText->text, "Level 0");
    level.OnPreviousClicked();
    EXPECT_EQ(level.LevelText->text, "Level 0") << "not below the first";
    level.OnNextClicked();
    level.OnNextClicked();
    EXPECT_EQ(level.LevelText->text, "Level 2");
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 2);

    auto& coins = widget<CoinsCheatHandler>();
    // AddStars takes a difference, so this brings the bank to exactly 500 whatever it held. One
    // press of less then empties it, while one press of plus adds 100.
    root().AddStars(500 - root().m_Bank);
    coins.OnLessClicked();
    EXPECT_EQ(coins.CoinText->text, "Coins 0");
    coins.OnPlusClicked();
    EXPECT_EQ(coins.CoinText->text, "Coins 100");
    EXPECT_EQ(root().m_Bank, 100);

    auto& cubes = widget<CubesCheatHandler>();
    cubes.OnPlusClicked();
    EXPECT_EQ(cubes.CoinText->text, "Cubes " + std::to_string(root().cubesCollected()));
    cubes.OnLessClicked();
    cubes.OnLessClicked();
    EXPECT_EQ(cubes.CoinText->text, "Cubes 0");

    auto& paint = widget<PaintsCheatHandler>();
    // The paint screen is shown first so that its currency counter can be found and compared with
    // the widget.
    root().mainMenu->calmoraScreen->Show();
    Step();
    paint.OnLessClicked();
    EXPECT_EQ(paint.CoinText->text, "Paint -1") << "paint may go below zero";
    EXPECT_EQ(CalmoraSave::PaintCollected(), -1);
    EXPECT_EQ(FindObjectOfType<CalmoraCurrencyCounter>()->Text->text, "-1") << "the paint screen's counter";
    // One press adds 10, so the count goes from -1 to 9; it is not lifted to zero first.
    paint.OnPlusClicked();
    EXPECT_EQ(paint.CoinText->text, "Paint 9");
}

TEST_F(CheatPanel, TheResetTakesThePaintModeBackButLeavesThePaint) {
    // Each value differs from what the reset leaves behind, so a field that was skipped would
    // show. The 12 paint must stay.
    CalmoraSave::SetPaintCollected(12);
    CalmoraSave::SetUnlocked(0);
    CalmoraSave::SetRVUnlocked(0);
    CalmoraSave::SetSelectedColor(0, 2);
    CalmoraSave::SetTutorialDone(true);
    widget<PaintsResetHandler>().ResetPaint();
    EXPECT_FALSE(CalmoraSave::GetUnlocked(0));
    EXPECT_FALSE(CalmoraSave::GetRVUnlocked(0));
    EXPECT_EQ(CalmoraSave::GetSelectedColor(0), 0);
    EXPECT_FALSE(CalmoraSave::TutorialDone());
    EXPECT_EQ(CalmoraSave::PaintCollected(), 12);

    CalmoraSave::SetUnlocked(0);
    // The main scene has no paint island. The widget is still found there, but its reset must
    // leave the unlocked state as it is.
    LoadScene("Main");
    widget<PaintsResetHandler>().ResetPaint();
    EXPECT_TRUE(CalmoraSave::GetUnlocked(0)) << "without the island nothing is reset";
}

TEST_F(CheatPanel, TheFrameCounterComesAndGoesWithItsSwitch) {
    auto& toggle = widget<FPSButton>();
    EXPECT_TRUE(IsShown(toggle.OffIcon));
    EXPECT_FALSE(IsShown(toggle.OnIcon));
    // Calls the handler directly, once to show the counter and once to hide it. Find gives null
    // for the hidden counter.
    toggle.ToggleValueChanged();
    ASSERT_NE(GameObject::Find("FrameCounter"), nullptr);
    EXPECT_TRUE(IsShown(toggle.OnIcon));
    toggle.ToggleValueChanged();
    EXPECT_EQ(GameObject::Find("FrameCounter"), nullptr) << "hidden";
    EXPECT_TRUE(IsShown(toggle.OffIcon));
}

TEST_F(CheatPanel, TheBoardSkinWidgetUnlocksTheFirstLockedSkinAndReloads) {
    BoardSkinSave& skins = root().m_BoardSkinSave;
    std::vector<int> locked = skins.GetLockedSkinIndexes();
    ASSERT_FALSE(locked.empty());
    // Takes the smallest index, so the test does not depend on the order of the list.
    const int first = *std::ranges::min_element(locked);
    // The marker belongs to the scene now loaded, so it disappears if the scene is loaded again
    // and stays if it is not.
    GameObject::Create("Marker");
    widget<BoardSkinCheatHandler>().UnlockFirstLockedBoardSkin();
    Step();
    EXPECT_THAT(root().m_BoardSkinSave.GetLockedSkinIndexes(), testing::Not(testing::Contains(first)));
    EXPECT_EQ(GameObject::Find("Marker"), nullptr) << "the scene was loaded again";

    // Unlocks the remaining skins by hand, so that the widget has nothing left to unlock and the
    // new marker must survive.
    for (const int skin : root().m_BoardSkinSave.GetLockedSkinIndexes())
        root().m_BoardSkinSave.UnlockSkin(skin);
    GameObject::Create("Marker");
    widget<BoardSkinCheatHandler>().UnlockFirstLockedBoardSkin();
    Step();
    EXPECT_NE(GameObject::Find("Marker"), nullptr) << "with every skin owned, no reload";
}

}  // namespace
}  // namespace test

#endif
