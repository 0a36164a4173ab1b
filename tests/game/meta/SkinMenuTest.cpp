/*
 * Checks the skin page of the map scene: what its items show, which skins can be chosen and what a
 * choice stores. Open banks stars, loads the map and taps through to the page. A test then presses
 * a button or calls the menu directly, and reads the result from LookOf, Previews, the root and
 * the preferences. Config and preferences are set before the scene loads. Further tests cover the
 * board tab, arriving straight on the page and the names in the translation table.
 */
#include "engine/assets/Resources.h"
#include "engine/ui/ModelView.h"
#include "game/board/SkinColor.h"
#include "game/meta/BoardSkinItem.h"
#include "game/meta/CubeSkinItem.h"
#include "game/meta/SkinMenu.h"
#include "game/root/LocalizationData.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/screens/MainMenu.h"
#include "game/screens/MainMenuScroll.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Outcome = sdk::ScriptedAdPolicy::Outcome;

class SkinPage : public GameTest {
protected:
    /// The map scene with that many stars banked, its skin page open.
    void Open(int bank) {
        // Stored before the map loads, so that the page is built with this balance.
        Prefs::SetInt("Bank", bank);
        LoadMap();
        ASSERT_TRUE(Tap("Tab1"));
        // Gives the scroll time to reach the page before currentID is checked.
        StepSeconds(0.5f);
        ASSERT_TRUE(OnSkinPage());
    }
    void LoadMap() {
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
    }
    static SkinMenu& menu() { return *root().mainMenu->skins; }
    static bool OnSkinPage() { return root().mainMenu->scroll->currentID == MainMenu::kSkinPage; }
    static CubeSkinItem& cube(int skin) {
        // The cast is unchecked. It holds because the cube tab's items are cube items, and the
        // skin must be a valid index.
        return *static_cast<CubeSkinItem*>(menu().m_CubeSkin->ItemOf(skin));
    }
    static BoardSkinItem& boardItem(int skin) {
        return *static_cast<BoardSkinItem*>(menu().m_BoardSkin->ItemOf(skin));
    }
    /// The look of an item: its one button, its chosen mark or its star bar.
    static std::string LookOf(const SkinItem& item) {
        std::vector<std::string> shown;
        // The order here is the order of the words in the result: a locked cube skin reads "stars
        // locked", not "locked stars".
        const std::pair<const Ref<GameObject>*, const char*> parts[] = {
            {&item.buttonSelect, "select"},
            {&item.buttonUnlock, "unlock"},
            {&item.buttonSelectWithRV, "video select"},
            {&item.iconSelected, "chosen"},
            {&item.starBar, "stars"},
            {&item.lockedSkinsHolder, "locked"}};
        for (const auto& [part, name] : parts) {
            // An item may lack a part altogether. An empty reference is passed over just like a
            // hidden part.
            if (*part && IsShown(part->get())) shown.push_back(name);
        }
        std::string look;
        // The space goes in front of later words only, so a single part gives "chosen" with
        // nothing around it.
        for (const std::string& name : shown) look += (look.empty() ? "" : " ") + name;
        return look;
    }
    /// The preview cubes on show in the item.
    static std::vector<const GameObject*> Previews(const CubeSkinItem& item) {
        std::vector<const GameObject*> cubes;
        // The cubes sit two levels down: the model view holds the holders, and a holder holds the
        // cubes. Inactive ones are left out of the count.
        for (const Transform* holder :
             item.gameObject()->GetComponentInChildren<ModelView>()->transform()->children()) {
            for (const Transform* shown : holder->children()) {
                if (shown->gameObject()->activeSelf()) cubes.push_back(shown->gameObject());
            }
        }
        return cubes;
    }
    /// Taps the middle of the object.
    void Press(const Ref<GameObject>& button) {
        ASSERT_TRUE(button && IsShown(button.get()));
        // Taps the screen at the button's position instead of calling its handler, so the press
        // takes the same way as a player's.
        HeadlessEngine::Tap(Vec2(button->transform()->position()));
    }
};

TEST_F(SkinPage, ShowsEachSkinLockedWithItsStarsToGoOrReadyToChoose) {
    Open(120);
    ASSERT_EQ(menu().m_CubeSkin->ListItems.size(), settings->skins.size());
    EXPECT_EQ(LookOf(cube(0)), "chosen");
    EXPECT_EQ(LookOf(cube(1)), "select");
    EXPECT_EQ(LookOf(cube(2)), "select");
    EXPECT_EQ(LookOf(cube(3)), "stars locked");
    // Skin 3 costs 150 stars, so with 120 banked 30 are still to go and the bar stands at 0.8.
    // Skin 16, with 680 to go, costs 800.
    EXPECT_EQ(cube(3).textStar->text, "30");
    EXPECT_FLOAT_EQ(cube(3).starfill->fillAmount, 120 / 150.0f);
    EXPECT_EQ(cube(16).textStar->text, "680");
    EXPECT_EQ(cube(2).textName->text, "Puck");
    for (int skin = 0; skin < 4; ++skin) {
        const std::vector<const GameObject*> previews = Previews(cube(skin));
        // Skins 0 to 2 are earned and show four cubes each. Skin 3 is locked and shows none.
        ASSERT_EQ(previews.size(), skin < 3 ? 4u : 0u) << skin;
        for (const GameObject* preview : previews) {
            EXPECT_EQ(preview->name, settings->skins[skin].name);
            EXPECT_EQ(preview->layer, ModelView::kLayer) << "out of the 3D view";
        }
    }
    // Each in the colour of its place.
    EXPECT_NE(Previews(cube(1))[0]->GetComponent<MeshRenderer>()->material()->color(),
              Previews(cube(1))[1]->GetComponent<MeshRenderer>()->material()->color());
}

TEST_F(SkinPage, TheChosenSkinIsStoredAndTheNextBoardWearsIt) {
    Open(100);
    Press(cube(2).buttonSelect);
    EXPECT_EQ(std::tuple(root().currentSkin, Prefs::GetInt("Skin")), std::tuple(2, 2));
    EXPECT_EQ(LookOf(cube(2)), "chosen");
    EXPECT_EQ(LookOf(cube(0)), "select");
    StepSeconds(1);
    // A second after the choice there are still exactly four cubes, neither doubled nor lost.
    EXPECT_EQ(Previews(cube(2)).size(), 4u);

    LoadMain();
    // Without this check an empty board would let the loop below pass without comparing anything.
    ASSERT_FALSE(board().listCubes.empty());
    for (const Cube* piece : board().listCubes) EXPECT_EQ(piece->meshRenderer->gameObject()->name, "Puck");
}

TEST_F(SkinPage, AnUnearnedSkinCannotBeChosen) {
    Open(60);
    // 60 stars are too few for skin 2, and 99 and -1 lie outside the list. The direct calls must
    // all be ignored, without even storing the current skin.
    menu().SelectSkin(2);
    menu().SelectSkin(99);
    menu().SelectSkin(-1);
    EXPECT_EQ(root().currentSkin, 0);
    EXPECT_FALSE(Prefs::HasKey("Skin"));
}

TEST_F(SkinPage, EachVideoModeOffersItsButton) {
    // One video mode with one ad outcome. The texts before and after are the looks of skin 1, and
    // chosen is the skin in force after the press.
    struct Case {
        bool toUnlock, everyTime;
        Outcome video;
        std::string before, after;
        int chosen;
    };
    const Case cases[] = {
        {false, false, Outcome::Watch, "select", "chosen", 1},
        {true, false, Outcome::Decline, "unlock", "unlock", 0},
        {true, false, Outcome::Watch, "unlock", "chosen", 1},
        // The first video of this mode chooses even when it is not watched; then every item is plain.
        {false, true, Outcome::Decline, "video select", "chosen", 1},
        {false, true, Outcome::Watch, "video select", "chosen", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toUnlock << c.everyTime << static_cast<int>(c.video));
        // Each round starts afresh. The preferences are emptied before Open stores the bank, and
        // the flag is static, so loading the scene would not reset it by itself.
        Prefs::DeleteAll();
        R::CanSelectSkinWithoutRV = false;
        config.ShopRemoteConfig.RVToUnlock = c.toUnlock;
        config.ShopRemoteConfig.RVEverytime = c.everyTime;
        ads.outcome = c.video;
        Open(100);
        ASSERT_EQ(LookOf(cube(1)), c.before);
        EXPECT_EQ(LookOf(cube(2)), c.before);
        // Presses the one button the mode shows. If the video is declined in unlock mode, the
        // button stays and skin 0 remains chosen.
        Press(c.everyTime  ? cube(1).buttonSelectWithRV
              : c.toUnlock ? cube(1).buttonUnlock
                           : cube(1).buttonSelect);
        Step();
        EXPECT_EQ(LookOf(cube(1)), c.after);
        EXPECT_EQ(root().currentSkin, c.chosen);
        // The unlock is stored as 1 only when the mode asks for a video and it was watched. In the
        // other rounds the key reads 0.
        EXPECT_EQ(Prefs::GetInt("ShopSkinUnlock1"), c.toUnlock && c.video == Outcome::Watch);
        if (c.everyTime) {
            EXPECT_TRUE(R::CanSelectSkinWithoutRV);
            // Skin 2 was not pressed, yet it has lost its video button too: one request frees the
            // whole page.
            EXPECT_EQ(LookOf(cube(2)), "select");
        }
    }
    // The requests pile up over the rounds, so both placements are looked for once at the end.
    EXPECT_THAT(adRequests, Contains("SkinUnlockMenu"));
    EXPECT_THAT(adRequests, Contains("SkinRVEverytime"));
}

TEST_F(SkinPage, SwitchingTabsLeavesFourPreviewsPerEarnedSkin) {
    config.ShopRemoteConfig.IsBoardSkinEnabled = true;
    // Exactly the price of skin 3, so skins 0 to 3 are earned and skin 4 is not.
    Open(150);
    // Going back and forth three times would show up as extra or missing cubes if a switch rebuilt
    // them wrongly.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap("BoardTabButton"));
        ASSERT_TRUE(Tap("CubeTabButton"));
    }
    Step();
    for (int skin = 0; skin < 5; ++skin) EXPECT_EQ(Previews(cube(skin)).size(), skin <= 3 ? 4u : 0u) << skin;
}

TEST_F(SkinPage, OwnedBoardSkinsAreChosenOnTheirTabAndLockedOnesShowNoStars) {
    config.ShopRemoteConfig.IsBoardSkinEnabled = true;
    // One entry per board skin, by index: 1 means owned, so skins 0 and 2 can be chosen.
    Prefs::SetString("BoardSkinSaveKey", R"({"m_SaveState":[1,0,1,0,0,0,0]})");
    // Plenty of stars, to show that they do not open a board skin: skin 1 stays locked.
    Open(5000);
    const SkinHeaderButtons& header = *menu().m_SkinHeaderButtons;
    EXPECT_EQ(header.m_CubeHeaderButtonText->text, "Cubes");
    EXPECT_EQ(header.m_BoardHeaderButtonText->text, "Boards");
    ASSERT_TRUE(Tap("BoardTabButton"));
    EXPECT_TRUE(IsShown(menu().m_BoardSkin.get()));
    EXPECT_FALSE(IsShown(menu().m_CubeSkin.get()));
    EXPECT_EQ(header.m_BoardHeaderButtonImg->color, header.m_SelectedColor);
    EXPECT_EQ(header.m_CubeHeaderButtonImg->color, header.m_DefaultColor);

    EXPECT_EQ(LookOf(boardItem(0)), "chosen");
    EXPECT_EQ(LookOf(boardItem(1)), "locked") << "won in the chest room, not with stars";
    EXPECT_EQ(LookOf(boardItem(2)), "select");
    EXPECT_EQ(boardItem(3).m_PreviewBoardSkin->m_Image->sprite.path, "Models/BoardSkins/Winter_Shop");
    EXPECT_EQ(boardItem(3).textName->text, "Winter");
    Press(boardItem(2).buttonSelect);
    EXPECT_EQ(std::tuple(root().currentBoardSkin, Prefs::GetInt("BoardSkinKey")), std::tuple(2, 2));
    EXPECT_EQ(LookOf(boardItem(2)), "chosen");
    // A locked item has no select button to press, so the menu is called directly. The choice
    // stays at 2.
    menu().SelectBoardSkin(1);
    EXPECT_EQ(root().currentBoardSkin, 2) << "not owned";
}

TEST_F(SkinPage, WithoutBoardSkinsOneHeadingStandsOverTheCubes) {
    Open(0);
    const SkinHeaderButtons& header = *menu().m_SkinHeaderButtons;
    EXPECT_EQ(header.m_CubeHeaderButtonText->text, "Customize");
    EXPECT_FALSE(IsShown(header.m_BoardHeaderButtonImg.get()));
    // Called directly, with board skins switched off. The cubes must stay on show.
    menu().OnGroundTabSelected();
    EXPECT_TRUE(IsShown(menu().m_CubeSkin.get()));
    EXPECT_FALSE(IsShown(menu().m_BoardSkin.get()));
}

TEST_F(SkinPage, OpensAtOnceWhenEquippingLedHere) {
    config.ShopRemoteConfig.IsBoardSkinEnabled = true;
    // The two flags set before the load, then whether the page opens and whether it shows the
    // boards. The third row shows that the board flag is enough to open the page by itself.
    const std::tuple<bool, bool, bool, bool> cases[] = {
        {false, false, false, false}, {true, false, true, false}, {false, true, true, true}};
    for (const auto& [skinPage, boardTab, opens, onBoards] : cases) {
        ReloadSceneSettings::showSkinMenuFromStart = skinPage;
        ReloadSceneSettings::showBoardMenuFromStart = boardTab;
        LoadMap();
        EXPECT_EQ(OnSkinPage(), opens);
        EXPECT_EQ(IsShown(menu().m_BoardSkin.get()), onBoards);
        // Both flags are used up by the load, so a later visit to the map does not open the page
        // again.
        EXPECT_FALSE(ReloadSceneSettings::showSkinMenuFromStart ||
                     ReloadSceneSettings::showBoardMenuFromStart);
    }
}

TEST_F(SkinPage, EverySkinIsNamedInEveryLanguage) {
    const auto table = Resources::Load<LocalizationData>(LocalizationData::kAssetPath);
    ASSERT_TRUE(table && table->SelectedSheet());
    const LocalizationSheet& sheet = *table->SelectedSheet();
    std::vector<std::string> keys;
    // Builds keys such as "Skin.Puck" and "BoardSkin.Winter" from the settings, so a newly added
    // skin is checked without touching this test.
    for (const CubeSkin& skin : settings->skins) keys.push_back("Skin." + skin.name);
    for (const BoardSkinData& skin : settings->boardSkins) keys.push_back("BoardSkin." + skin.name);
    // Guards against lists that loaded empty or short, for which the loop below would prove
    // little.
    ASSERT_GE(settings->skins.size(), 12u);
    ASSERT_GE(settings->boardSkins.size(), 6u);
    for (const std::string& key : keys) {
        const auto row = std::ranges::find(sheet.translationRows, key, &LocalizationRow::key);
        // Has to stop the test here, because the row is dereferenced next.
        ASSERT_NE(row, sheet.translationRows.end()) << key;
        // A column has the same index in the language codes as in the row's texts, so the message
        // can name the language.
        for (std::size_t column = 0; column < sheet.languageCodes.size(); ++column)
            EXPECT_FALSE(row->TextAt(column).empty()) << key << " in " << sheet.languageCodes[column];
    }
}

}  // namespace
}  // namespace test
