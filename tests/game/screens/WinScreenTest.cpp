/*
 * Wins levels and checks what the win screen pays, shows and leads to. WinWithMovesLeft sets the
 * size of the reward by moving the move counter before the winning move; a test then waits for the
 * stars to land, steps a chosen number of frames, or leaves early. The total shown and the stars
 * banked are read separately, because the reward is banked with the win and the flying icons only
 * catch up with it.
 */
#include "engine/core/SceneManager.h"
#include "game/root/ReloadSceneSettings.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

// Takes the place of the skin popup: it notes the index of each skin it is asked to show, displays
// nothing and never calls the Action it is given.
struct SkinPopupSpy : InGameSkinUnlockPopup {
    void OpenSkinUnlockedPopUp(int index, Action) override { opened.push_back(index); }
    void HideSkinUnlockedPopup() override {}
    std::vector<int> opened;
};

class WinScreen : public GameTest {
protected:
    void WinWithMovesLeft(int moves, bool isBoss = false) {
        Play({kOneMoveBoard}, isBoss);
        // A new spy is added for each win, so its record starts empty and holds that win's skins
        // alone.
        ui().InGameSkinUnlockPopup = skinPopup = ui().gameObject()->AddComponent<SkinPopupSpy>();
        // The extra 1 is the winning move itself. With a maximum of 20 and 9 moves to be left, the
        // count starts at 10, the win makes it 11, and 20 - 11 is 9.
        manager().moveCount = manager().nbMaxMoves - moves - 1;
        ASSERT_TRUE(PlayToWinScreen());
    }
    void LetEverythingLand() {
        // A win that pays nothing has no stars in the air to wait for, so the rating text is
        // awaited as well.
        ASSERT_TRUE(StepUntil([] { return ui().starsAdding == 0 && IsShown(ui().ratingTextwin); }));
    }
    static std::string scene() { return SceneManager::GetActiveScene().name; }

    SkinPopupSpy* skinPopup = nullptr;
};

TEST_F(WinScreen, TheAuthoredLevelsPlayOneAfterAnotherAndPayTheirMovesLeft) {
    config.FlowChange.IsEnabled = config.ZoningConfig.IsEnabled = true;
    // The first levels, then those that bring in each mechanic, a boss and a random one.
    for (const int finished : {0, 1, 5, 9, 10, 13, 20, 30}) {
        SCOPED_TRACE(finished);
        Prefs::SetInt("LastLevelFinished", finished);
        LoadMain();
        StepSeconds(1);
        // The result of Tap is the check: the first button is there after 13 finished levels and
        // the second after 20, and on the other levels neither tap may succeed.
        EXPECT_EQ(Tap("TutoIceOk"), finished == 13);
        EXPECT_EQ(Tap("TutoCountdownOk"), finished == 20);
        ASSERT_TRUE(PlayToWinScreen());
        EXPECT_EQ(ui().score, 3);

        // After nine finished levels comes the boss, which pays a flat 30; the others pay their
        // moves left. The values are read here because Next leaves this level.
        const int expected = manager().scoreAtLevelBeginning + (finished == 9 ? 30 : manager().MovesLeft());
        LetEverythingLand();
        // A reward that earns a skin shows it over the win screen first.
        if (IsShown(ui().InGameSkinUnlockPopup)) {
            EXPECT_TRUE(Tap("SkinOkButton"));
        }
        ASSERT_TRUE(Tap("NextButton"));
        EXPECT_EQ(root().m_Bank, expected);
        // The win adds one finished level, and the label counts from 1: with 0 finished before, it
        // reads "Level 2".
        EXPECT_EQ(ui().levelText->text, Concat("Level ", finished + 2));
    }
}

TEST_F(WinScreen, ShowsTheTotalTheRatingAndAPercentageForTheStars) {
    // A row holds moves left, boss, stars paid, rating, and the lowest and highest percentage. The
    // boss row has no moves left: it is paid 30 and rated "Awesome!", but its percentage stays in
    // the range for 0 moves.
    const std::tuple<int, bool, int, const char*, int, int> cases[] = {
        {0, false, 0, "Just made it!", 0, 27}, {3, false, 3, "Good!", 0, 27},
        {4, false, 4, "Great!", 60, 87},       {10, false, 10, "Awesome!", 90, 99},
        {0, true, 30, "Awesome!", 0, 27},
    };
    for (const auto& [movesLeft, isBoss, stars, rating, lowest, highest] : cases) {
        Prefs::DeleteAll();
        WinWithMovesLeft(movesLeft, isBoss);
        LetEverythingLand();
        EXPECT_EQ(Prefs::GetInt("Bank"), stars);
        EXPECT_EQ(ui().totalStarsTextwin->text, std::to_string(stars));
        EXPECT_EQ(ui().ratingTextwin->text, rating);
        // Skips the fixed words in front; stoi reads the digits and ignores what follows them.
        const int percent = std::stoi(ui().BetterThan->text.substr(std::string("Better than ").size()));
        // A range and a step are checked, not one value: for 4 moves left 60, 63 and so on up to
        // 87 pass, and 61 does not.
        EXPECT_TRUE(percent % 3 == 0 && percent >= lowest && percent <= highest) << percent;
    }
}

TEST_F(WinScreen, ABossPaysInGroupsOfFiveAndSoDoesItsVideo) {
    config.AdaptedGame.IsEnabled = true;
    Prefs::SetFloat("PTT_MP", 0.5f);
    WinWithMovesLeft(0, true);
    // Starts with the total on show. A value is added when it differs from the last, so the list
    // holds the steps of the count and not one entry per frame.
    std::vector<int> totals{std::stoi(ui().totalStarsTextwin->text)};
    const auto framesWatchingTheTotalUntil = [&](const std::function<bool()>& done) {
        return FramesUntil([&] {
            if (const int total = std::stoi(ui().totalStarsTextwin->text); total != totals.back())
                totals.push_back(total);
            return done();
        });
    };
    // The root banked the stars with the win; the icons only show them arriving.
    const auto landed = [&](int total) {
        // The target is captured by value because the returned function outlives this call's
        // parameter; totals is shared by reference to follow the growing list.
        return [&totals, total] { return totals.back() == total && ui().starsAdding == 0; };
    };
    // 0.7 s before the first group, 0.07 s after each, then 0.3 s.
    EXPECT_NEAR(framesWatchingTheTotalUntil([] { return IsShown(ui().ratingTextwin); }) * kFrame,
                0.7f + 6 * 0.07f + 0.3f, 2 * kFrame);
    ASSERT_NE(framesWatchingTheTotalUntil(landed(30)), kNever);
    EXPECT_THAT(totals, ElementsAre(0, 5, 10, 15, 20, 25, 30));

    ASSERT_TRUE(Tap("DoubleStarsButton"));
    // The list starts again from the 30 already won. The video lifts them to 5 x 30 = 150, which
    // adds 120 in 24 groups of five, so 1 + 24 = 25 entries are expected.
    totals = {30};
    // 0.3 s after the video, 24 groups, and 1 s for the last one to land.
    EXPECT_NEAR(framesWatchingTheTotalUntil(landed(150)) * kFrame, 0.3f + 0.7f + 23 * 0.07f + 1, 2 * kFrame);
    EXPECT_EQ(totals.size(), 25u);
    EXPECT_EQ(root().m_Bank, 150);
}

TEST_F(WinScreen, TheStarsFlyClearOfTheNumbersThatCount) {
    WinWithMovesLeft(9);
    const auto over = [](const Transform* icon, Text* number) {
        const std::array<Vec3, 4> corners = number->rectTransform()->GetWorldCorners();
        const Vec3 at = icon->position();
        // Corners 0 and 2 are opposite, lower left and upper right, so these two are enough for
        // the rectangle. Depth is ignored.
        return at.x > corners[0].x && at.x < corners[2].x && at.y > corners[0].y && at.y < corners[2].y;
    };
    int seen = 0;
    ASSERT_TRUE(StepUntil([&] {
        for (const Transform* icon : ui().menuWin->transform()->Find("StarGrp")->children()) {
            if (icon->gameObject()->name != "star") continue;
            ++seen;
            EXPECT_FALSE(over(icon, ui().nbMovesTextWin) || over(icon, ui().totalStarsTextwin));
        }
        return ui().starsAdding == 0;
    }));
    // Guards against a loop that found no icon and so checked nothing: nine stars have to be seen
    // for more than 30 frames each on average.
    EXPECT_GT(seen, 9 * 30) << "every star, frame after frame";
}

TEST_F(WinScreen, LeavingAtAnyMomentCreditsEveryStarExactlyOnce) {
    // From before the first star flies to past the first landings, which are five frames apart.
    for (const int frames : {0, 100, 101, 102, 103, 104, 105}) {
        // Cleared each round, so that a Bank of 9 is this win's reward and not a sum over the
        // rounds.
        Prefs::DeleteAll();
        WinWithMovesLeft(9);
        Step(frames);
        ASSERT_TRUE(Tap("NextButton"));
        EXPECT_EQ(Prefs::GetInt("Bank"), 9) << frames;
    }
}

TEST_F(WinScreen, TheVideoMultipliesTheRewardEvenWhenThePlayerLeavesEarly) {
    struct Case {
        bool watched, isBoss;
        float profile;
        const char* label;
        int bank;
    };
    config.AdaptedGame.IsEnabled = true;
    // Three moves left pay 3: x5 makes 15 and x10 makes 30. A declined video leaves the 3. A boss
    // pays 30 instead, so x5 makes 150.
    for (const Case c : {Case{true, false, 0.5f, "x5", 15},
                         {true, false, 0.7f, "x10", 30},
                         {false, false, 0.5f, "x5", 3},
                         {true, true, 0.5f, "x5", 150}}) {
        Prefs::DeleteAll();
        Prefs::SetFloat("PTT_MP", c.profile);
        ads.outcome =
            c.watched ? sdk::ScriptedAdPolicy::Outcome::Watch : sdk::ScriptedAdPolicy::Outcome::Decline;
        // The list grows across the cases and is emptied so that one request can be expected in
        // each.
        adRequests.clear();
        WinWithMovesLeft(3, c.isBoss);
        EXPECT_EQ(ui().buttonDoubleStarsText->text, c.label);

        // The first flight is still in the air throughout, and the player keeps tapping.
        Tap("DoubleStarsButton");
        // A second tap straight after the first must not ask for another video; the single request
        // checked below shows it.
        Tap("DoubleStarsButton");
        // Keeps the reference to this level's object and taps until it is gone. A tap that fails
        // on the way does not matter, since its result is not read.
        for (const Ref<R> won = R::get; won;) Tap("NextButton");
        EXPECT_EQ(Prefs::GetInt("Bank"), c.bank);
        EXPECT_THAT(adRequests, ElementsAre("RV_DoubleStar"));
    }
}

TEST_F(WinScreen, InCoinModeCoinsAndCrownsArePaidUpFront) {
    config.CoinSystem.IsEnabled = true;
    WinWithMovesLeft(10);
    // Ten moves left give 30 coins and 6 for the bank. The video then lifts the coins to five
    // times as many, 150, and leaves the 6 alone.
    EXPECT_EQ(std::pair(root().currency, root().m_Bank), std::pair(30, 6));
    Tap("DoubleStarsButton");
    StepSeconds(4);
    EXPECT_EQ(std::pair(root().currency, root().m_Bank), std::pair(150, 6));
    EXPECT_EQ(ui().coinBonus->text + " " + ui().ratingTextwin->text, "+150 Perfect!");
}

TEST_F(WinScreen, TheCoinCounterStaysUpWhenAStarCubesPopIsCutShort) {
    config.CoinSystem.IsEnabled = true;
    Play(kOneMoveBoard);
    ui().AddStarsToBankInGame(10, Direction::Up, Vec3(0));
    StepSeconds(0.5f);
    // Opens the win screen while the counter is still popping. Its frame has to end at scale 1 and
    // not at the size it had when it was interrupted.
    ui().ShowMenuWin(3);
    StepSeconds(3);
    EXPECT_TRUE(IsShown(ui().menuCurrency));
    EXPECT_EQ(ui().menuCurrency->transform()->Find("CoinCartel")->localScale, Vec3(1));
}

TEST_F(WinScreen, ASecondStarCubeKeepsTheCounterUpForItsStars) {
    Play(kOneMoveBoard);
    const Transform* frame = ui().menuBank->transform()->Find("StarCartel");
    ui().AddStarsToBankInGame(10, Direction::Up, Vec3(0));
    StepSeconds(1.45f);
    // Makes sure the second cube comes while the counter is closing; at full size the test would
    // not reach the case it is about.
    ASSERT_LT(frame->localScale.x, 0.9f) << "the counter is shrinking away";
    ui().AddStarsToBankInGame(10, Direction::Up, Vec3(0));
    StepSeconds(1.1f);
    EXPECT_TRUE(IsShown(ui().menuBank));
    EXPECT_EQ(frame->localScale, Vec3(1));
    EXPECT_EQ(root().m_Bank, 20);
    // The second cube delays the hiding but does not cancel it: the counter still goes once its
    // stars are in.
    StepSeconds(0.5f);
    EXPECT_FALSE(IsShown(ui().menuBank));
}

TEST_F(WinScreen, ASkinIsOfferedWhenTheRewardReachesItAndThatOneIsEquipped) {
    settings->skins.resize(4);
    settings->unlockSkinEveryXStars = 5;
    // With a skin every 5 stars, 1 + 3 = 4 reaches none and 1 + 4 = 5 offers skin 1. 4 + 9 = 13
    // passes both 5 and 10, yet skin 1 alone is offered. 19 is already past 15, the mark of skin 3
    // and the last of four, so 28 offers nothing.
    const std::tuple<int, int, std::vector<int>, int> cases[] = {
        {1, 3, {}, 0}, {1, 4, {1}, 1}, {4, 9, {1}, 1}, {19, 9, {}, 3}};
    for (const auto& [bank, movesLeft, offered, equipped] : cases) {
        Prefs::SetInt("Bank", bank);
        WinWithMovesLeft(movesLeft);
        EXPECT_EQ(skinPopup->opened, offered);
        ui().GoToSkinMenu();
        Step();
        EXPECT_EQ(std::tuple(scene(), root().currentSkin, root().m_Bank),
                  std::tuple("MapMenu", equipped, bank + movesLeft));
    }
}

TEST_F(WinScreen, AnExtremeProfileIsOfferedTheStarsToTheNextSkin) {
    config.AdaptedGame.IsEnabled = true;
    Prefs::SetFloat("PTT_MP", 0.1f);
    WinWithMovesLeft(2);
    LetEverythingLand();
    EXPECT_FALSE(IsShown(ui().buttonDoubleStars));
    ASSERT_TRUE(Tap("NewSkinButton"));
    StepSeconds(0.5f);
    // The win pays 2, and the video fills the bank up to 50, where skin 1 is reached, instead of
    // multiplying the reward.
    EXPECT_EQ(root().m_Bank, 50);
    EXPECT_THAT(skinPopup->opened, ElementsAre(1));
    EXPECT_THAT(adRequests, ElementsAre("RV_DoubleStar_Adapted"));
}

TEST_F(WinScreen, LeadsOnToTheNextLevelOrToTheMap) {
    // The number counts the levels finished before this win, so 9 makes it the tenth. Without
    // FlowChange, Next plays on after the ninth and goes to the map after the tenth; with it, the
    // ninth offers Home and the tenth plays on.
    const std::tuple<bool, int, const char*, const char*> cases[] = {{false, 8, "NextButton", "Main"},
                                                                     {false, 9, "NextButton", "MapMenu"},
                                                                     {true, 8, "HomeOnWin", "MapMenu"},
                                                                     {true, 9, "NextButton", "Main"}};
    for (const auto& [flowChange, finished, button, destination] : cases) {
        config.FlowChange.IsEnabled = flowChange;
        Prefs::SetInt("LastLevelFinished", finished);
        WinWithMovesLeft(1);
        EXPECT_NE(IsShown(ui().buttonNext), IsShown(ui().buttonHome));
        ASSERT_TRUE(Tap(button));
        EXPECT_EQ(scene(), destination);
    }
    config.LevelPack.IsEnabled = true;
    config.FlowChange.IsEnabled = false;
    ReloadSceneSettings::currentPackID = settings->levelPacks[0].ID;
    ReloadSceneSettings::currentLevelID = 8;
    // The first win moves the level id from 8 to 9 and plays on; the second leads to the map and
    // leaves the id at 9.
    for (const char* destination : {"Main", "MapMenu"}) {
        WinWithMovesLeft(1);
        ASSERT_TRUE(Tap("NextButton"));
        EXPECT_EQ(std::pair(scene(), ReloadSceneSettings::currentLevelID),
                  std::pair(std::string(destination), 9));
    }
}

TEST_F(WinScreen, ARestartDuringTheCelebrationDoesNotForfeitTheWin) {
    Play(kOneMoveBoard);
    Swipe("R");
    // Tapped right after the winning swipe, without waiting for the win screen; the level has to
    // count as finished all the same.
    ASSERT_TRUE(Tap("RestartDuringGame"));
    StepSeconds(3);
    EXPECT_EQ(Prefs::GetInt("LastLevelFinished"), 1);
}

}  // namespace
}  // namespace test
