/*
 * Opens the skin and board popups in running scenes, either by winning a board or by calling them
 * directly, and then works their buttons. A popup's choice travels from the widget to Prefs and
 * the root object, and equipping a skin goes on to load the map, so the checks read all of these.
 * The first tap on a newly opened popup follows a step of 1.1 seconds, by which time the skin has
 * grown to full size.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/ModelView.h"
#include "game/meta/SkinMenu.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Outcome = sdk::ScriptedAdPolicy::Outcome;

class SkinPopups : public GameTest {
protected:
    static InGameSkinUnlockPopup& popup() { return *ui().InGameSkinUnlockPopup; }
    static PopupNewBoard& boardPopup() { return *ui().PopupNewBoard; }
    static std::string scene() { return SceneManager::GetActiveScene().name; }
    /// The skin on show in the popup.
    static const GameObject* Shown() {
        // Reads the last child, so an older skin still in the group is not the one reported; an
        // empty group gives null.
        const auto& children = popup().SkinGrp->children();
        return children.empty() ? nullptr : children.back()->gameObject();
    }
    // Joins the names in the order of this list. Comparing the whole string also proves that the
    // buttons left out of it are hidden.
    static std::string Buttons() {
        std::string shown;
        for (const auto& [button, name] :
             {std::pair(&popup().EquipButton, "equip"), std::pair(&popup().OkButton, "ok"),
              std::pair(&popup().RVEquipButton, "video equip"),
              std::pair(&popup().NoThanksButton, "no thanks")}) {
            if (IsShown(button->get())) shown += (shown.empty() ? "" : ", ") + std::string(name);
        }
        return shown;
    }
    void WinWithMovesLeft(int bank, int moves) {
        Prefs::SetInt("Bank", bank);
        Play(kOneMoveBoard);
        // Leaves room for the winning move itself: with 20 moves allowed and `moves` at 9 the
        // count starts at 10, the win makes it 11, and 9 remain. It follows Play because the limit
        // belongs to the board just loaded.
        manager().moveCount = manager().nbMaxMoves - moves - 1;
        ASSERT_TRUE(PlayToWinScreen());
    }
};

TEST_F(SkinPopups, AWinThatCrossesTwoStepsShowsTheFirstSkinAndEquipsThatOne) {
    settings->unlockSkinEveryXStars = 5;
    // The bank goes from 4 to 4 + 9 = 13 and so passes the steps at 5 and at 10. The skin of the
    // first step is the one expected.
    WinWithMovesLeft(4, 9);
    ASSERT_TRUE(IsShown(popup().PopupParent.get()));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->name, settings->skins[1].name);
    EXPECT_EQ(Shown()->layer, ModelView::kLayer);
    EXPECT_EQ(popup().SkinName->text, "Peeper");
    EXPECT_EQ(Buttons(), "equip, ok");
    StepSeconds(1.1f);
    EXPECT_THAT(Shown()->transform()->localScale, IsNear(Vec3(1))) << "grown in";

    ASSERT_TRUE(Tap("EquipButton"));
    ASSERT_TRUE(StepUntil([] { return scene() == "MapMenu"; }));
    Step();
    EXPECT_EQ(std::tuple(root().currentSkin, Prefs::GetInt("Skin"), root().m_Bank), std::tuple(1, 1, 13));
    EXPECT_TRUE(R::CanSelectSkinWithoutRV);
    EXPECT_EQ(root().mainMenu->scroll->currentID, MainMenu::kSkinPage) << "the map opens on the skin page";
}

TEST_F(SkinPopups, OkClosesThePopupAndRunsItsCallbackOnce) {
    Play(kOneMoveBoard);
    int closed = 0;
    ui().OpenSkinUnlockedPopUp(3, [&closed] { ++closed; });
    EXPECT_EQ(Shown()->name, settings->skins[3].name);
    // Opened again without closing the first. Both callbacks raise the same counter, so the 1
    // expected after the tap means that just one of them ran.
    ui().OpenSkinUnlockedPopUp(2, [&closed] { ++closed; });
    StepSeconds(1.1f);
    EXPECT_EQ(popup().SkinGrp->children().size(), 1u) << "only the newest skin";
    ASSERT_TRUE(Tap("SkinOkButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown(popup().PopupParent.get()));
    // Called directly because the popup is hidden by now; a second click must find no callback
    // left to run.
    popup().OnOkClicked();
    EXPECT_EQ(closed, 1);
}

TEST_F(SkinPopups, AVideoStandsBeforeEquippingWhenTheShopAsksForOne) {
    // RVToUnlock decides the label: "Keep" whenever it is set, "Equip" when RVEverytime stands
    // alone.
    const std::tuple<bool, bool, const char*> flags[] = {
        {true, false, "Keep"}, {false, true, "Equip"}, {true, true, "Keep"}};
    for (const auto& [toUnlock, everyTime, label] : flags) {
        SCOPED_TRACE(label);
        config.ShopRemoteConfig.RVToUnlock = toUnlock;
        config.ShopRemoteConfig.RVEverytime = everyTime;
        // Forgets the skin equipped and unlocked in the previous pass, as each pass expects to
        // start from skin 0.
        Prefs::DeleteAll();
        Prefs::SetInt("Bank", 100);
        Play(kOneMoveBoard);
        ui().OpenSkinUnlockedPopUp(2, nullptr);
        EXPECT_EQ(Buttons(), "video equip, no thanks");
        EXPECT_EQ(popup().EquipText->text, label);

        StepSeconds(1.1f);
        // The declined video comes first because it leaves the popup open for another try, while a
        // watched one leads to the map.
        ads.outcome = Outcome::Decline;
        // The list of requests grows over the passes, so the check compares it with its size just
        // before the tap.
        const std::size_t asked = adRequests.size();
        ASSERT_TRUE(Tap("RVEquipButton"));
        StepSeconds(0.5f);
        EXPECT_EQ(adRequests.size(), asked + 1);
        EXPECT_EQ(scene(), "Main");
        EXPECT_TRUE(IsShown(popup().PopupParent.get())) << "nothing changed";
        EXPECT_EQ(root().currentSkin, 0);

        ads.outcome = Outcome::Watch;
        ASSERT_TRUE(Tap("RVEquipButton"));
        ASSERT_TRUE(StepUntil([] { return scene() == "MapMenu"; }));
        EXPECT_EQ(root().currentSkin, 2);
        // The flag converts to 1 or 0: the unlock is stored in the passes with RVToUnlock and not
        // for RVEverytime alone.
        EXPECT_EQ(Prefs::GetInt("ShopSkinUnlock2"), toUnlock);
    }
    EXPECT_THAT(adRequests, Contains("SkinUnlockPopup"));
}

TEST_F(SkinPopups, AnIndexBeyondTheSkinsShowsAndEquipsTheLastOne) {
    Prefs::SetInt("Bank", 5000);
    Play(kOneMoveBoard);
    ui().OpenSkinUnlockedPopUp(99, nullptr);
    const int last = static_cast<int>(settings->skins.size()) - 1;
    EXPECT_EQ(popup().shownIndex(), last);
    EXPECT_EQ(Shown()->name, settings->skins.back().name);
    // The index stored is the one brought back into range, not the 99 that was asked for.
    popup().OnEquipClicked();
    EXPECT_EQ(Prefs::GetInt("Skin"), last);
}

TEST_F(SkinPopups, ANewBoardIsEquippedAndTheMenuOpensOnItsTab) {
    // Entries 0 and 3 of the saved list are 1, and board 3 is the one shown below, with the plain
    // equip button and no video button.
    Prefs::SetString("BoardSkinSaveKey", R"({"m_SaveState":[1,0,0,1,0,0,0]})");
    Play(kOneMoveBoard);
    int hidden = 0;
    boardPopup().Show(3, [&hidden] { ++hidden; });
    EXPECT_TRUE(IsShown(&boardPopup()));
    EXPECT_EQ(boardPopup().Image->sprite.path, "Models/BoardSkins/Winter_Square");
    EXPECT_EQ(boardPopup().SkinName->text, "Winter");
    EXPECT_TRUE(IsShown(boardPopup().EquipButton.get()));
    EXPECT_FALSE(IsShown(boardPopup().RVEquipButton.get()));
    StepSeconds(1.1f);
    ASSERT_TRUE(Tap("EquipBoardButton"));
    EXPECT_EQ(std::tuple(root().currentBoardSkin, Prefs::GetInt("BoardSkinKey"), hidden),
              std::tuple(3, 3, 1));
    EXPECT_TRUE(ReloadSceneSettings::showBoardMenuFromStart);
    EXPECT_FALSE(IsShown(&boardPopup()));

    // The same popup is used again, now closed with OK: the callback raises `hidden` from 1 to 2,
    // but board 3 stays equipped although the last one was on show.
    boardPopup().Show(99, [&hidden] { ++hidden; });
    EXPECT_EQ(boardPopup().shownIndex(), static_cast<int>(settings->boardSkins.size()) - 1);
    StepSeconds(1.1f);
    ASSERT_TRUE(Tap("BoardOkButton"));
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(root().currentBoardSkin, 3);
}

}  // namespace
}  // namespace test
