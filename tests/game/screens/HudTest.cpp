/*
 * Plays short boards and reads the HUD as a player would see it: the move counter, swipe arrow,
 * difficulty label, progress dots, coin panel and settings. Config and settings are changed before
 * Play or LoadMain, so that the scene is built with them; values changed afterwards need the
 * matching refresh call. Animated parts are measured in frames at 60 a second, or checked after a
 * wait that covers the animation. The last tests look at real levels behind the open settings and
 * at a star cube's reward on its way to the store.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/GridLayout.h"
#include "game/root/SoundManager.h"
#include "game/screens/SettingsDrawer.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

class Hud : public GameTest {
protected:
    // Asks the switcher for the counter in use, so the tests read the right text with the old
    // counter and the new one alike.
    static std::string MovesShown() { return ui().movesSwitcher->Moves()->m_MoveTxt->text; }
};

TEST_F(Hud, OpensOnTheStartPanelAndCountsTheMovesDown) {
    // Both rounds must give the same numbers, whichever counter is shown: 20 moves at the start
    // and 18 after two swipes.
    for (const bool newCounter : {false, true}) {
        config.CounterConfig.IsNewMovesActive = config.DifficultyUIConfig.IsEnabled = newCounter;
        Play(kOneMoveBoard);
        EXPECT_TRUE(ui().tutoUp->activeInHierarchy() && !ui().tutoRight->activeInHierarchy() &&
                    ui().menuIngame->activeSelf());
        EXPECT_EQ(IsShown(ui().movesSwitcher->m_BasicMoves), !newCounter);
        EXPECT_EQ(ui().m_LevelDifficulty->m_DifficultyText->text, newCounter ? "Challenging" : "");
        EXPECT_EQ(ui().levelTextInGame->text + ": " + MovesShown(), "Level 1: 20");

        ASSERT_TRUE(Tap("StartButton"));
        EXPECT_TRUE(root().hasStarted && !ui().menuStart->activeSelf());
        Swipe("UD");
        EXPECT_EQ(MovesShown(), "18");
    }
    // One event for each of the two rounds, so neither the swipes nor the reload adds another.
    EXPECT_EQ(Events("game_started").size(), 2u);
}

TEST_F(Hud, TheSwipeArrowPointsTheFirstBoardsWayOnlyBeforeTheLevelBeforeBoosters) {
    // The arrow shows while the finished count is below this value less 1: with 4, a count of 2
    // still shows it and 3 does not. Set to 1 further down, even a count of 0 is too high.
    settings->firstLevelWithPowerups = 4;
    // Joins the names of all visible arrows, so a second one left on would turn "up" into
    // "rightup" and fail.
    const auto shown = [] {
        return Concat(IsShown(ui().tutoRight) ? "right" : "", IsShown(ui().tutoLeft) ? "left" : "",
                      IsShown(ui().tutoUp) ? "up" : "", IsShown(ui().tutoDown) ? "down" : "");
    };
    using enum DirectionTuto;
    const std::tuple<int, DirectionTuto, const char*> cases[] = {
        {0, Up, "up"},
        {1, Left, "left"},
        {2, Down, "down"},
        {2, Right, "right"},
        {2, static_cast<DirectionTuto>(7), "right"},
        {3, Up, ""},
        {12, Left, ""},
    };
    for (const auto& [finished, direction, arrow] : cases) {
        Prefs::SetInt("LastLevelFinished", finished);
        Play(kOneMoveBoard);
        // The scene has already opened its start menu by now, so the menu is shown again to pick
        // up the direction. The unknown value 7 falls back to the right arrow.
        board().tutoDirection = direction;
        ui().ShowMenuStart();
        EXPECT_EQ(shown(), arrow) << finished << " " << static_cast<int>(direction);
    }
    // With boosters from the first level on, no level is early enough.
    settings->firstLevelWithPowerups = 1;
    Prefs::SetInt("LastLevelFinished", 0);
    Play(kOneMoveBoard);
    EXPECT_EQ(shown(), "");
}

TEST_F(Hud, TheDifficultyLabelNamesTheBandOfTheBoardAndPopsInEvenWhenEmpty) {
    // Indexed by difficulty: 0 to 3 are easy, 4 to 6 challenging and 7 to 10 hard, the same bands
    // as the colours below.
    const std::string words[] = {"Easy",        "Easy", "Easy", "Easy", "Challenging", "Challenging",
                                 "Challenging", "Hard", "Hard", "Hard", "Hard"};
    config.DifficultyUIConfig.IsEnabled = true;
    Play(kOneMoveBoard);
    LevelDifficultyUI& label = *ui().m_LevelDifficulty;
    const Transform* scaled = label.m_DifficultyText->transform();
    for (int difficulty = 0; difficulty <= 10; ++difficulty) {
        board().lvlDifficulty = difficulty;
        label.Init();
        EXPECT_EQ(label.m_DifficultyText->text, words[difficulty]) << difficulty;
        const Color style = difficulty <= 3   ? label.EasyColor
                            : difficulty <= 6 ? label.MediumColor
                                              : label.HardColor;
        EXPECT_EQ(label.m_DifficultyText->color, style) << difficulty;
    }
    // Counted from the last Init of the loop: the label overshoots to about 1.3 at 0.3 s and rests
    // at exactly 1 by 0.7 s.
    StepSeconds(0.3f);
    EXPECT_NEAR(scaled->localScale.x, 1.3f, 0.05f);
    StepSeconds(0.4f);
    EXPECT_EQ(scaled->localScale, Vec3(1));

    Play({kOneMoveBoard}, true);
    // Taken again from the new scene; the reference above belongs to the one before.
    LevelDifficultyUI& bossLabel = *ui().m_LevelDifficulty;
    board().lvlDifficulty = 8;
    bossLabel.Init();
    EXPECT_EQ(bossLabel.m_DifficultyText->text, "") << "a boss level";
    EXPECT_EQ(bossLabel.m_DifficultyText->color, bossLabel.HardColor);
    // Read right after Init, so 0 is the first moment of the pop. With the feature off, the last
    // case below finds the scale untouched at 1.
    EXPECT_EQ(bossLabel.m_DifficultyText->transform()->localScale, Vec3(0)) << "and it pops in all the same";

    config.DifficultyUIConfig.IsEnabled = false;
    Play(kOneMoveBoard);
    EXPECT_EQ(ui().m_LevelDifficulty->m_DifficultyText->text, "");
    EXPECT_EQ(ui().m_LevelDifficulty->m_DifficultyText->transform()->localScale, Vec3(1))
        << "nor does it pop";
}

TEST_F(Hud, AddedMovesCountUpAndNeverShowBelowZero) {
    Play(kOneMoveBoard);
    // Two moves over the board's 20, which is -2 left; the 10 added ones bring it to 8. The
    // display has to start at 0 rather than -2.
    manager().moveCount = 22;
    root().AddMoreMoves(10);
    // A set sorts the values and drops repeats, so the check below also fails if the count skips a
    // number on its way up.
    std::set<int> shown;
    for (int frame = 0; frame < 72; ++frame) {
        Step();
        shown.insert(std::stoi(MovesShown()));
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));

    // The second move arrives 0.3 s into the animation of the first. Both must be counted, 8 + 1 +
    // 1, and the panel must not be left at a scale caught halfway.
    root().AddMoreMoves(1);
    StepSeconds(0.3f);
    root().AddMoreMoves(1);
    StepSeconds(2);
    EXPECT_EQ(MovesShown(), "10");
    EXPECT_EQ(ui().movesCartel->localScale, Vec3(1));
}

TEST_F(Hud, ProgressDotsTickOffTheBoards) {
    // The gap between dots 56 wide. Three dots share the room differently from two: 186 * 2 / 3 is
    // 124 from centre to centre, which leaves a gap of 68.
    for (const auto& [boards, spacing] : {std::pair{2, 130.0f}, {3, (130 + 56) * 2 / 3.0f - 56}}) {
        Play(std::vector(boards, kOneMoveBoard));
        ASSERT_EQ(std::ssize(ui().dots), boards);
        EXPECT_FLOAT_EQ(ui().dots[1]->transform()->position().x - ui().dots[0]->transform()->position().x,
                        56 + spacing);
    }
    for (int board = 0; board < 2; ++board) {
        Swipe("R");
        // Input comes back once the next board is ready; a swipe before that would be lost.
        StepUntil([] { return controls().isOn; });
    }
    // Two of three boards are done. The bar stands at the middle dot, one of the two gaps between
    // three dots.
    EXPECT_EQ(ui().fillProgression->fillAmount, 0.5f);
    for (int dot = 0; dot < 3; ++dot)
        EXPECT_EQ(IsShown(ui().dots[dot]->transform()->Find("unlocked")), dot < 2);
}

TEST_F(Hud, SettingsFlipAreStoredAndShowTheirState) {
    // The debug switch at the end of the list is there for debug builds.
    platform.isDebugBuild = true;
    // Music starts on and the other switches off, so each tap has to change something, in both
    // directions.
    Prefs::SetInt("HasMusic", 1);
    Play(kOneMoveBoard);
    ASSERT_TRUE(Tap("SettingsButton"));
    const std::tuple<const char*, const char*, Transform*, bool> switches[] = {
        {"MusicButton", "HasMusic", ui().iconMusicON, false},
        {"SfxButton", "HasSFX", ui().iconSFXON, true},
        {"HapticButton", "HasHaptic", ui().iconHapticON, true},
        {"DebugFlowButton", "DebugFlow", ui().debugFlowON, true}};
    for (const auto& [button, key, icon, becomes] : switches) {
        EXPECT_NE(IsShown(icon), becomes) << button;
        ASSERT_TRUE(Tap(button));
        EXPECT_EQ(IsShown(icon), becomes) << button;
        // The default of -1 tells a key that was not written from a stored 0.
        EXPECT_EQ(Prefs::GetInt(key, -1), becomes) << button;
    }
    EXPECT_FALSE(SoundManager::get->musicSource->isPlaying());

    Tap("TiltButton");
    Tap("SmoothingButton");
    EXPECT_EQ(controls().tilt, Tilt::Basic);
    EXPECT_EQ(ui().smoothingText->text, "Move smoothing: None");
}

TEST_F(Hud, TheCoinPanelCountsToEachNewBalanceAndIsGoneWithoutCoins) {
    // Adds coins and records each text the panel shows, starting with the one before the change,
    // until it reaches the real balance. Returns the frames this took and the texts in order.
    const auto count = [this](int coins) {
        std::vector<std::string> shown{ui().menuCurrency->amountText->text};
        root().AddCurrency(coins, false, 0);
        const int frames = FramesUntil([&] {
            if (const std::string& text = ui().menuCurrency->amountText->text; text != shown.back())
                shown.push_back(text);
            return std::stoi(shown.back()) == root().currency;
        });
        return std::pair(frames, shown);
    };
    config.CoinSystem.IsEnabled = true;
    Play(kOneMoveBoard);
    ui().menuCurrency->ShowInstant();
    Step();
    // 36 frames for 30 coins is 0.02 s a coin. At that pace 200 coins would take 4 s, but the
    // count is held to 90 frames.
    EXPECT_EQ(count(30).first, 36) << "0.6 s";
    EXPECT_THAT(count(-3).second, ElementsAre("30", "29", "28", "27"));
    EXPECT_EQ(count(200).first, 90) << "1.5 s at the most";
    root().won = true;
    // 84 frames of waiting and one for the single coin.
    EXPECT_EQ(count(1).first, 84 + 1) << "1.4 s late on a win";

    config.CoinSystem.IsEnabled = false;
    Play(kOneMoveBoard);
    ui().menuCurrency->ShowInstant();
    Step();
    EXPECT_FALSE(IsShown(ui().menuCurrency));
}

TEST_F(Hud, TheSettingsUnfoldWithTheirNamesAndFoldAwayAtATapOutside) {
    Play(kOneMoveBoard);
    const auto* drawer = GameObject::Find("Canvas")->GetComponentInChildren<SettingsDrawer>();
    RectTransform* card = drawer->card;
    ASSERT_TRUE(Tap("SettingsButton"));
    // Read straight after the tap, while the card is still unfolding.
    EXPECT_LT(card->localScale.y, 0.9f);
    StepSeconds(0.3f);
    EXPECT_EQ(card->localScale, Vec3(1));
    std::vector<std::string> labels;
    // Inactive cells are skipped, so the list holds what a player sees; outside a debug build the
    // debug switch is not in it.
    for (const Transform* cell : card->Find("Switches")->children()) {
        if (cell->gameObject()->activeSelf())
            labels.push_back(cell->Find("Label")->gameObject()->GetComponent<Text>()->text);
    }
    EXPECT_THAT(labels, ElementsAre("Music", "Sounds", "Vibration", "Board tilt", "Privacy", "Home"));

    // Between two of its buttons, then below it.
    const std::array<Vec3, 4> corners = card->AsRect()->GetWorldCorners();
    // Starts from the centre of the card and moves a twelfth of the switches' width to the right,
    // into the gap between two buttons. A tap there is inside the card and must not close it.
    Tap(Vec2((corners[0] + corners[2]) / 2.0f) +
        Vec2(card->Find("Switches")->AsRect()->rect().size.x / 12, 0));
    EXPECT_TRUE(drawer->IsOpen());
    Tap(Vec2(540, 300));
    StepSeconds(0.2f);
    EXPECT_FALSE(IsShown(drawer));
    EXPECT_FALSE(root().hasStarted) << "the tap that closed it was no swipe";
}

TEST_F(Hud, TheOpenSettingsLeaveEveryGoalInSight) {
    for (const auto& [width, height, board] : {std::tuple{1080, 1920, "L001"},
                                               {1080, 1920, "Glacier_17_CD"},
                                               {1080, 1920, "Ember_19"},
                                               {1536, 2048, "Glacier_17_CD"},
                                               {1536, 2048, "Ember_19"}}) {
        // The size is set before the scene loads, so that camera and layout are made for it.
        Screen::SetSize(width, height);
        // Fills a hundred levels with the same board, so the one that opens is the board under
        // test.
        levels().superLevelsData.assign(100, {{board}});
        LoadMain();
        ASSERT_TRUE(Tap("SettingsButton"));
        StepSeconds(0.5f);
        const float cardBottom = GameObject::Find("Canvas")
                                     ->GetComponentInChildren<SettingsDrawer>()
                                     ->card->GetWorldCorners()[0]
                                     .y;
        // The loop's own variable named board hides the accessor, hence this->.
        for (const auto& column : this->board().grid) {
            for (const TileGrid* tile : column) {
                if (tile->type != TileType::Goal) continue;
                // The point of a goal tile that reaches highest on the screen: slightly above its
                // surface and half a unit towards the back. Screen y grows upwards, so it has to
                // stay below the card's lower edge.
                const Vec3 farEdge = tile->transform()->position() + Vec3(0, 0.1f, 0.5f);
                EXPECT_LT(root().mainCamera->WorldToScreenPoint(farEdge).y, cardBottom)
                    << board << " on " << width << " x " << height << " at " << tile->x << ", " << tile->y;
            }
        }
    }
}

TEST_F(Hud, AStarCubePaysTenAsItsIconsLand) {
    for (const bool coins : {false, true}) {
        config.CoinSystem.IsEnabled = coins;
        // Removes the 10 paid in the round before, since the sum checked after the swipe has to
        // start from 0.
        Prefs::DeleteAll();
        // One cube is to carry the star, and which one can differ between loads. The scene is
        // loaded again until it is the first in the list.
        Play({.rows = {"a.A", "3.#"}, .amountOfStarCubes = 1});
        while (!board().listCubes[0]->hasStar) LoadMain();
        const GameObject* counter = coins ? ui().menuCurrency->gameObject() : ui().menuBank.get();
        Swipe("R");
        EXPECT_TRUE(counter->activeSelf());
        // The swipe opens the counter but pays nothing yet, neither in bank nor in coins; the 10
        // are due when the icons land, within 1.25 s.
        EXPECT_EQ(root().m_Bank + root().currency, 0);
        StepSeconds(1.25f);
        EXPECT_EQ(Prefs::GetInt(coins ? "Currency" : "Bank"), 10);
        EXPECT_EQ((coins ? ui().menuCurrency->amountText : ui().bankText)->text, "10");
        StepSeconds(0.5f);
        EXPECT_FALSE(counter->activeSelf());
    }
}

}  // namespace
}  // namespace test
