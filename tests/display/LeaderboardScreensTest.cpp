/*
 * Opens the leaderboard, its name popup and the win screen, and judges them by the colours found
 * where their elements lie. The player's bank and name go into Prefs before the scene loads, since
 * they decide which row is the player's. Shoot then fills `picture`, and CoverageOf reads that
 * stored frame at the element's present position, so checks belong right after their shot, before
 * more steps move things.
 */
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/scenes/Theme.h"
#include "game/screens/EnterYourNamePopup.h"
#include "game/screens/LeaderboardMenu.h"
#include "game/screens/MainMenu.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class LeaderboardPictures : public DisplayTest {
protected:
    void OpenLeaderboard(int bank, const std::string& name) {
        Prefs::SetInt("Bank", bank);
        Prefs::SetString("Username", name);
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
        ASSERT_TRUE(Tap("Tab3"));
        StepSeconds(1);
    }
    static LeaderboardMenu& page() { return *root().mainMenu->leaderboard; }
};

TEST_F(LeaderboardPictures, ThePageShowsThePlayerInGoldAmongFlagsAndTheBottomOfTheList) {
    // The name holds a combining diaeresis and a thumb with a skin tone, so several code points
    // must join into one sign.
    OpenLeaderboard(350, "Zoe\u0308 \U0001F44D\U0001F3FD");
    Shoot("leaderboard");
    // A bank of 350 puts the player at index 7; the bank of 0 further down puts them at index 10.
    const LeaderboardItem& player = *page().listItems[7];
    EXPECT_GT(CoverageOf(player.transform(), Color::Rgb(0xFFC839)), 0.4f);
    EXPECT_GT(CoverageOf(player.textName->transform(), theme::kInk), 0.05f) << "the name with its emoji";
    EXPECT_GT(CoverageOf(page().listItems[3]->transform(), kWhite), 0.4f);
    // The row behind the flag is white, so a flag that was not drawn would leave its area white
    // and fail here.
    EXPECT_LT(CoverageOf(page().listItems[3]->flag->transform(), kWhite), 0.5f) << "a country's flag";

    OpenLeaderboard(0, "YOU");
    Shoot("leaderboard-bottom");
    EXPECT_GT(CoverageOf(page().listItems[10]->transform(), Color::Rgb(0xFFC839)), 0.4f);
}

TEST_F(LeaderboardPictures, TheNamePopupShowsAnInputMethodsCompositionInPlace) {
    OpenLeaderboard(350, "YOU");
    ASSERT_TRUE(Tap("EditName"));
    StepSeconds(0.6f);
    // No tap on the box: it takes the keys from the moment the popup opens.
    ASSERT_TRUE(page().enterYourNamePopup->playerNameInputField->isFocused());
    // The first text is committed and the second is still being composed; the field must show
    // both, joined in that order.
    Input::PushText("さくら");
    Input::PushComposition({"はな", 2, 0});
    StepSeconds(0.3f);
    Shoot("leaderboard-name");
    const InputField& field = *page().enterYourNamePopup->playerNameInputField;
    EXPECT_EQ(field.textComponent->text, "さくらはな");
    EXPECT_GT(CoverageOf(field.textComponent->transform(), theme::kInk), 0.05f);
    Input::PushComposition({});
    Step();
}

TEST_F(LeaderboardPictures, TheWinScreensRowClimbsToItsNewRank) {
    Prefs::SetString("Username", "Zoe\u0308");
    Prefs::SetInt("Bank", 150);
    LoadMain();
    ASSERT_TRUE(PlayToWinScreen());
    const int before = ui().leaderboard->currentPlayerRank;
    // A better rank is a smaller number. Waiting only for the first drop catches the row while it
    // is still climbing.
    ASSERT_TRUE(StepUntil([before] { return ui().leaderboard->currentPlayerRank < before; }));
    StepSeconds(0.1f);
    Shoot("climb");
    const Transform* row = ui().leaderboardPlayerUIItem;
    EXPECT_GT(CoverageOf(row, Color::Rgb(0xFFC839)), 0.3f);
    StepSeconds(1.5f);
    Shoot("climb-end");
    EXPECT_LT(ui().leaderboard->currentPlayerRank, before);
    EXPECT_GT(CoverageOf(ui().leaderboardPlayerUIItem, Color::Rgb(0xFFC839)), 0.3f);

    // Folded away by its button.
    ASSERT_TRUE(Tap("LeaderboardButton"));
    Shoot("climb-folded");
    EXPECT_LT(CoverageOf(ui().leaderBoardParent->transform(), Color::Rgb(0xFFC839)), 0.01f);
}

}  // namespace
}  // namespace test
