/*
 * Takes pictures of the game's screens and checks that what a player must see is really drawn, in
 * its place and colour. The first test runs the program itself and reads back the file it writes;
 * the others load scenes inside the test process through the Screens fixture. They set the device,
 * the saved values and the config first, since a scene is loaded on top of these, then step time
 * until the screen has settled, and call Shoot. CoverageOf reads the picture from the latest
 * Shoot, so whatever changes after it goes unseen until the next one.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/modes/LevelManagerSwipe.h"
#include "game/modes/LevelSwipe.h"
#include "game/modes/UIManagerSwipe.h"
#include "game/root/Localization.h"
#include "game/root/SaveProblemNotice.h"
#include "game/scenes/LivesWidgets.h"
#include "game/scenes/Theme.h"
#include "sdk/SimulatedAdScreen.h"
#include "tests/display/DisplayTest.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SwipeMissionArt.h"

namespace test {
namespace {

TEST(Showcase, IsDrawnByTheProgramEvenWithoutSound) {
    const auto file = ScreenshotFile("showcase");
    // The variable names no real audio driver, so the program has to draw its picture without any
    // sound device.
    const ProgramRun run =
        RunGame(Concat("--showcase --frames 60 --screenshot ", file), "SDL_AUDIODRIVER=none");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Result<Bitmap> picture = Bitmap::ReadPng(file);
    ASSERT_TRUE(picture);
    // The positions below are fixed pixels, which mean something only at this size.
    ASSERT_EQ(std::pair(picture->width, picture->height), std::pair(540, 960));

    EXPECT_GT(Coverage(*picture, Around({270, 490}), Color::Rgb(0x303866)), 0.99f) << "the background";
    EXPECT_GT(Coverage(*picture, Around({270, 780}), Color::Rgb(0xFF2020)), 0.99f) << "the red cube's top";
    // Both points lie at the same height, so the difference between them comes from the shadow and
    // not from how far up the picture they are.
    EXPECT_LT(picture->GetPixel(340, 715).r, picture->GetPixel(185, 715).r - 0.15f) << "its shadow";
    for (int line = 0; line < 15; ++line) {
        const Vec2 center(140 + line % 2 * 260, 415 - line / 2 * 36);
        EXPECT_GT(Coverage(*picture, Around(center, {100, 24}), kWhite), 0.05f) << "text line " << line;
    }
}

// The game's screens with the configuration read from the RemoteConfig asset, which tests then
// alter through `config` before they load a scene.
class Screens : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
        // The tower builder's announcement is behind the player: from its level on it would cover the map.
        Prefs::SetInt("CSTutorialShown", 1);
    }
    /// Services that have not been answered on the privacy panel yet, which they show at the boot.
    void AskForConsent() {
        // The old services are taken down before new ones are built on the same ads. Call this
        // before loading the boot scene, which is where the panel is shown.
        services.reset();
        services.emplace(
            sdk::SessionConfig{
                .translate = [](const std::string& key) { return Localization::GetTranslation(key); }},
            ads);
    }
    // The share of the widget's rectangle that has the colour in the latest picture. Corners 0 and
    // 2 are opposite ones, lower left and upper right, and are used as pixels directly. Text fills
    // little of its rectangle, so bounds for text are a few hundredths, while those for cards and
    // buttons are about half.
    float CoverageOf(const auto& widget, Color color) {
        const auto corners = widget->gameObject()->transform()->AsRect()->GetWorldCorners();
        return Coverage(picture, {corners[0], corners[2] - corners[0]}, color);
    }
};

TEST_F(Screens, MidLevelEveryCubeIsDrawnWhereItStandsInItsColour) {
    Prefs::SetInt("LastLevelFinished", 12);
    // Past the boosters' introduction, which would cover the board.
    Prefs::SetInt("TutoBoosterShown", 1);
    LoadMain();
    Swipe("U");
    StepSeconds(1);
    Shoot("main");
    // Keeps the loop below from passing on an empty or nearly empty board.
    ASSERT_GT(board().listCubes.size(), 5u);
    for (const Cube* cube : board().listCubes) {
        // 0.4 above the cube's origin is a point on its top face, where the material's colour must
        // show almost unmixed.
        const Vec3 top =
            root().mainCamera->WorldToScreenPoint(cube->transform()->position() + Vec3(0, 0.4f, 0));
        EXPECT_GT(Coverage(picture, Around(top), cube->meshRenderer->material()->color()), 0.99f)
            << cube->x << ", " << cube->y;
    }
    EXPECT_GT(CoverageOf(ui().movesSwitcher->Moves()->m_MoveTxt, theme::kInk), 0.05f);
}

TEST_F(Screens, ABossBoardCastsItsShadowOnTheBackdropAndHasSmoothEdges) {
    Prefs::SetInt("LastLevelFinished", 29);
    Prefs::SetInt("TutoBoosterShown", 1);
    LoadMain();
    StepSeconds(3);
    Shoot("boss");
    const Camera& camera = *root().mainCamera;
    // From the board's own space to the world and then to pixels, so the points stay right
    // wherever the board stands.
    const auto seen = [&](Vec3 onBoard) {
        return Vec2(camera.WorldToScreenPoint(board().transform()->TransformPoint(onBoard)));
    };
    // The sum of three channels, from 0 to 3.
    const auto brightness = [&](Vec2 at) {
        const Color color = picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return color.r + color.g + color.b;
    };
    // The light falls from the left, so the backdrop just right of the board lies in its shadow and just
    // left of it does not; the backdrop's gradient only runs up the view.
    const float beside = board().gridWidth / 2.0f + 0.25f;
    // The two points mirror each other at the same height and depth, so the gradient is equal at
    // both and cancels out. The shaded one must be at least a tenth darker.
    EXPECT_LT(brightness(seen({beside, -1, 0})), 0.9f * brightness(seen({-beside, -1, 0})));

    // Multisampling smooths the edges of what stands on the board; elsewhere only the drifting motes have
    // any.
    const auto plain = app::Renderer::Create(0);
    ASSERT_TRUE(plain);
    (*plain)->Draw();
    // Drawn from the same world with no step in between, so that the two pictures differ by their
    // smoothing and not by anything having moved.
    const Bitmap jagged = (*plain)->Capture();
    // Opposite corners of a region a little larger than the board: a quarter unit wider on each
    // side and half a unit deeper at each end.
    const Vec2 low = seen({-beside, 1, -board().gridHeight / 2.0f - 0.5f});
    const Vec2 high = seen({beside, 1, board().gridHeight / 2.0f + 0.5f});
    int onBoard = 0, elsewhere = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels that are nearly equal count as the same, so only edges that were visibly
            // smoothed are counted.
            if (Resembles(picture.GetPixel(x, y), jagged.GetPixel(x, y))) continue;
            const bool isOnBoard = x >= low.x && x < high.x && y >= low.y && y < high.y;
            (isOnBoard ? onBoard : elsewhere)++;
        }
    }
    EXPECT_GT(onBoard, 2000);
    // A whole-number division: with 2,500 differing pixels on the board, fewer than 50 may differ
    // elsewhere.
    EXPECT_LT(elsewhere, onBoard / 50);
}

TEST_F(Screens, TheWinScreenIsDrawnOverTheBoard) {
    Prefs::SetString("Username", "YOU");
    LoadMain();
    ASSERT_TRUE(PlayToWinScreen());
    StepSeconds(3);
    Shoot("win");
    EXPECT_GT(CoverageOf(ui().menuWin->transform()->Find("Card"), kWhite), 0.6f);
    EXPECT_GT(CoverageOf(ui().buttonNext, theme::kGreen), 0.6f);
    EXPECT_GT(CoverageOf(ui().ratingTextwin, theme::kOrange), 0.03f);
    EXPECT_GT(CoverageOf(ui().StarIcon->transform(), theme::kGold), 0.1f);
}

TEST_F(Screens, APopupIsDrawnInAnotherScriptOnATablet) {
    // The language and the window's shape are set before the scene loads, so that the whole
    // interface is built for both.
    device.locale = "ar";
    OpenWindow({720, 960});
    LoadMain();
    ui().ShowPopupMoreMoves();
    StepSeconds(2);
    Shoot("more-moves");
    EXPECT_EQ(picture.width, 720);
    EXPECT_GT(CoverageOf(ui().popupMoreMoves->popup->Find("Body"), theme::kInk), 0.01f);
    EXPECT_GT(CoverageOf(ui().popupMoreMoves->buttonVideo, theme::kGreen), 0.5f);
}

TEST_F(Screens, APlayerIsToldPlainlyWhenProgressCannotBeSaved) {
    for (const char* locale : {"en", "de"}) {
        device.locale = locale;
        Relaunch();
        // The path leads through a plain file as if it were a folder, so no store can be created
        // there. It is opened after the relaunch and before the boot scene, whose notice reports
        // the failure.
        Prefs::Open(temp.Write("file", "") / "prefs.sqlite");
        TakeError("progress will not be saved");
        LoadScene("Boot");
        const auto* notice = FindObjectOfType<SaveProblemNotice>();
        // Waits for the notice itself instead of a fixed time, then gives it a second to settle.
        ASSERT_TRUE(StepUntil([&] { return notice->HasBeenShown(); }));
        StepSeconds(1);
        Shoot(Concat("save-problem-", locale));
        const Transform* card = notice->screen->transform()->Find("Card");
        EXPECT_GT(CoverageOf(card, kWhite), 0.4f);
        EXPECT_GT(CoverageOf(card->Find("Body"), theme::kInk), 0.02f);
        EXPECT_GT(CoverageOf(card->Find("SaveProblemOk"), theme::kGreen), 0.5f);
    }
}

TEST_F(Screens, ADamagedStoreIsToldOfAboveThePrivacyPanel) {
    // 500 letters are no SQLite database, so opening the store finds it damaged, which is a
    // different notice from the one for a store that cannot be opened.
    Prefs::Open(temp.Write("data/prefs.sqlite", std::string(500, 'x')));
    TakeError("not a valid preferences store");
    AskForConsent();
    LoadScene("Boot");
    const auto* notice = FindObjectOfType<SaveProblemNotice>();
    ASSERT_TRUE(StepUntil([&] { return notice->HasShownDamaged(); }));
    StepSeconds(1);
    // Without the panel underneath, the checks below would pass without proving that the notice
    // lies on top.
    ASSERT_TRUE(GameObject::Find("PrivacyPanel")->activeInHierarchy());
    Shoot("store-damaged");
    const Transform* card = notice->damagedScreen->transform()->Find("Card");
    EXPECT_GT(CoverageOf(card->Find("Banner"), theme::kOrange), 0.5f) << "over the panel and its shade";
    EXPECT_GT(CoverageOf(card->Find("Body"), theme::kInk), 0.02f);
    EXPECT_GT(CoverageOf(card->Find("StoreDamagedOk"), theme::kGreen), 0.5f);

    ASSERT_TRUE(Tap("StoreDamagedOk"));
    Step();
    EXPECT_FALSE(notice->damagedScreen->activeSelf());
    EXPECT_TRUE(GameObject::Find("PrivacyPanel")->activeInHierarchy()) << "the tap reached the notice only";
}

TEST_F(Screens, TheLoadingSpinnerTurnsClearOfThePrivacyPanel) {
    AskForConsent();
    LoadScene("Boot");
    StepSeconds(0.2f);
    Shoot("privacy");
    const RectTransform* panel = GameObject::Find("Panel")->transform()->AsRect();
    EXPECT_GT(CoverageOf(panel, kWhite), 0.5f);
    // y is counted upwards: corner 1 of the spinner has to lie below corner 0 of the panel, on the
    // panel's lower edge.
    EXPECT_LT(GameObject::Find("spinner")->transform()->AsRect()->GetWorldCorners()[1].y,
              panel->GetWorldCorners()[0].y);
}

TEST_F(Screens, TheStartPillSaysWhatStartsTheLevel) {
    LoadMain();
    StepSeconds(0.5f);
    Shoot("start");
    const Transform* caption = ui().menuStart->transform()->Find("StartButton/Caption");
    // The words and their drawing are checked apart, since a text can hold the right words and
    // still be covered or blank.
    EXPECT_EQ(caption->gameObject()->GetComponent<Text>()->text, "Tap or swipe to start");
    EXPECT_GT(CoverageOf(caption, kWhite), 0.05f);
}

TEST_F(Screens, TheSettingsSayWhatEachSwitchIsFor) {
    LoadMain();
    ASSERT_TRUE(Tap("SettingsButton"));
    StepSeconds(0.5f);
    Shoot("settings");
    const Transform* card = GameObject::Find("SettingsDrawer")->transform()->Find("Card");
    EXPECT_GT(CoverageOf(card, kWhite), 0.4f);
    for (const Transform* cell : card->Find("Switches")->children()) {
        // Switches that are not offered stay in the card as inactive cells and draw no label to
        // look for.
        if (!cell->gameObject()->activeSelf()) continue;
        EXPECT_GT(CoverageOf(cell->Find("Label"), theme::kInk), 0.02f) << cell->gameObject()->name;
    }
}

TEST_F(Screens, TheSimulatedAdShowsWhatAPlayerSeesOfAnAd) {
    LoadMain();
    // The test owns this ad screen and presents it directly, so it also has to call Update itself
    // before the picture.
    sdk::SimulatedAdScreen ad([](const std::string& key) { return Localization::GetTranslation(key); });
    ad.Present(sdk::AdKind::RewardedVideo, "RV_MoreMoves", [](bool) {});
    StepSeconds(1);
    ad.Update();
    Shoot("ad");
    const Transform* screen = GameObject::Find("SimulatedAd")->transform();
    EXPECT_GT(CoverageOf(screen->Find("Title"), kWhite), 0.05f);
    EXPECT_GT(CoverageOf(screen->Find("Countdown"), kWhite), 0.05f);
    // The button's colour is white taken a fifth of the way to the dark 0x15172B: its red comes to
    // 255 - 0.2 * (255 - 21), about 208.
    EXPECT_GT(CoverageOf(screen->Find("CloseAd"), Lerp(kWhite, Color::Rgb(0x15172B), 0.2f)), 0.1f);
    // The placement's name, "RV_MoreMoves", is internal and must not appear in any text on the
    // screen.
    for (const Text* text : FindObjectsOfType<Text>()) EXPECT_EQ(text->text.find("RV_"), std::string::npos);
}

TEST_F(Screens, JapaneseLinesAreEvenedOut) {
    device.locale = "ja";
    LoadMain();
    ui().ShowPopupMoreMoves();
    StepSeconds(2);
    // The renderer is told the language before the picture is taken, as the breaking of lines
    // depends on it.
    renderer->SetLanguage(Localization::LanguageCode());
    Shoot("more-moves-ja");
    // Two even lines leave ink at the right of the lower half too; a character alone would not.
    const std::array<Vec3, 4> body = ui().popupMoreMoves->popup->Find("Body")->AsRect()->GetWorldCorners();
    const Vec2 size(body[2] - body[0]);
    // Starts 60% across and 10% up, and is 25% wide and 40% high. In a body of 400 by 100 that is
    // x from 240 to 340 and y from 10 to 50.
    const Rect lowerRight{Vec2(body[0]) + size * Vec2(0.6f, 0.1f), size * Vec2(0.25f, 0.4f)};
    EXPECT_GT(Coverage(picture, lowerRight, theme::kInk), 0.01f);
}

TEST_F(Screens, TheGameOverScreenBreaksAHeartAndGreysTheRetryWithoutALife) {
    config.LivesSystemConfig.IsEnabled = true;
    Prefs::SetInt("LastLevelFinished", 12);
    Prefs::SetInt("TutoBoosterShown", 1);
    // The loss itself takes a life: 3 become 2 and a retry is possible, while 1 becomes 0 and it
    // is not. This is why the checks below ask for more than one.
    for (const auto& [left, name] : {std::pair(3, "game-over"), std::pair(1, "game-over-no-life")}) {
        SetLives(left);
        LoadMain();
        Swipe("U");
        // The moves are spent before Lose is called, so that the game is lost in the state a
        // player would lose it in.
        manager().moveCount = manager().nbMaxMoves;
        root().Lose();
        // Early enough to catch the heart while it breaks; the next picture, 2.3 seconds after the
        // loss, shows the finished screen.
        StepSeconds(0.8f);
        Shoot(Concat(name, "-breaking"));
        EXPECT_GT(CoverageOf(ui().menuLives->heartBreak->Find("Right"), Color::Rgb(0xF03A60)), 0.05f);
        StepSeconds(1.5f);
        Shoot(name);
        const Transform* card = ui().menuGameOver->transform()->Find("Card");
        EXPECT_GT(CoverageOf(card, kWhite), 0.5f);
        EXPECT_GT(CoverageOf(ui().textPercentPlayerWon, theme::kInk), 0.1f);
        EXPECT_GT(CoverageOf(ui().menuLives->livesText, theme::kInk), 0.05f);
        const Transform* retry = ui().menuGameOver->transform()->Find("RestartButton/bg");
        // Comparing the two truths covers both cases: the button must be green with a life left
        // and must not be green without one.
        EXPECT_EQ(CoverageOf(retry, theme::kGreen) > 0.5f, left > 1) << name;
        EXPECT_EQ(CoverageOf(ui().buttonSkipOnLose, theme::kPurple) > 0.5f, left > 1) << name;
    }
}

TEST_F(Screens, WithoutALifeTheRestartInPlayIsGreyedAsTheGameOverScreensIs) {
    config.LivesSystemConfig.IsEnabled = true;
    Prefs::SetInt("LastLevelFinished", 12);
    Prefs::SetInt("TutoBoosterShown", 1);
    // Here no life has been lost yet, so any number above 0 allows a restart, unlike on the game
    // over screen.
    for (const auto& [left, name] : {std::pair(2, "in-play"), std::pair(0, "in-play-no-life")}) {
        SetLives(left);
        LoadMain();
        Swipe("U");
        StepSeconds(1);
        Shoot(name);
        const Transform* restart = GameObject::Find("RestartDuringGame")->transform()->Find("bg");
        EXPECT_EQ(CoverageOf(restart, theme::kBlue) > 0.5f, left > 0) << name;
    }
}

TEST_F(Screens, WithoutALifeTheMenuSaysWhenTheNextIsBack) {
    config.LivesSystemConfig.IsEnabled = true;
    Prefs::SetInt("LastLevelFinished", 12);
    SetLives(0);
    clock.utc += std::chrono::seconds(1);
    // The scene is loaded by name below, so the test hands over its altered config itself, before
    // the scene can read it.
    RemoteConfigLoader::Use(config);
    LoadScene("MapMenu");
    StepSeconds(1.5f);
    Shoot("lives-none");
    const auto* entry = FindObjectOfType<LifeCountdownButton>();
    EXPECT_GT(CoverageOf(entry->rwButton, theme::kOrange), 0.5f);
    EXPECT_GT(CoverageOf(entry->chronoText, theme::kPale), 0.05f);
    const auto* lives = FindObjectOfType<LivesMenuUI>();
    EXPECT_GT(CoverageOf(lives->livesText, theme::kInk), 0.05f);
    // The count drawn in the line above shows that the widget is there, so a missing heart is not
    // just a missing widget.
    EXPECT_LT(CoverageOf(lives->heartImage, Color::Rgb(0xF03A60)), 0.02f) << "no bright heart at none";

    ASSERT_TRUE(Tap("PlusButton"));
    StepSeconds(1.5f);
    Shoot("more-lives");
    const auto* offer = FindObjectOfType<NewLifeRWPopup>();
    EXPECT_GT(CoverageOf(offer->popup, kWhite), 0.5f);
    EXPECT_GT(CoverageOf(offer->countdownText, theme::kSoftInk), 0.05f);
    EXPECT_GT(CoverageOf(offer->popup->Find("MoreLivesVideo"), theme::kGreen), 0.5f);

    ASSERT_TRUE(Tap("MoreLivesVideo"));
    StepSeconds(1);
    Shoot("life-gained");
    EXPECT_GT(CoverageOf(offer->lifeGainedPopup->popup, kWhite), 0.5f);
}

TEST_F(Screens, AClearedBoardsPanelRisesOverTheWholeBoard) {
    Prefs::SetInt("LastLevelFinished", 12);
    Prefs::SetInt("TutoBoosterShown", 1);
    LoadMain();
    const TileGrid* corner = board().grid[0][0];
    // The pixel is worked out once, before the win, so that both pictures are read at the same
    // place.
    const Vec2 cornerOnScreen(root().mainCamera->WorldToScreenPoint(corner->transform()->position()));
    Shoot("board");
    const Color before = picture.GetPixel(cornerOnScreen.x, cornerOnScreen.y);
    // Calls the board's win directly, without playing the level, and the picture follows after
    // only 0.2 seconds.
    board().OnWin();
    StepSeconds(0.2f);
    Shoot("cleared");
    const Color after = picture.GetPixel(cornerOnScreen.x, cornerOnScreen.y);
    EXPECT_GT(after.r + after.g + after.b, before.r + before.g + before.b + 0.15f)
        << "the panel whitens the corner";
}

TEST_F(Screens, AMissionInPlayShowsItsGoalsAboveTheBoard) {
    Prefs::SetInt("LastLevelFinished", 20);
    Prefs::SetInt("SwipeLevel", 16);
    RemoteConfigLoader::Use(config);
    LoadScene("MainSwipe");
    // A cast to a reference throws if the scene has brought up another interface, which ends the
    // test here.
    auto& hud = dynamic_cast<UIManagerSwipe&>(ui());
    // The goals first show large in the middle, under the banner of a new mission.
    StepSeconds(0.8f);
    Shoot("swipe-start");
    EXPECT_GT(CoverageOf(ui().menuIngame->transform()->Find("NewMissions"), theme::kGold), 0.05f);
    // Still enlarged at 0.8 seconds; a longer wait could find the goals already at their place
    // above the board.
    EXPECT_GT(hud.goalsMenu->transform()->localScale.x, 1.5f);
    for (int objective = 1; objective <= 4; ++objective) {
        const Transform* count = hud.objectives[objective]->Find("Amount");
        const Rect area = ScreenRectOf(count);
        // Beside the count, below its digits: the back is dark, not the board's pale cells.
        const Color under = picture.GetPixel(area.min.x + area.size.x / 6, area.min.y + area.size.y / 10);
        EXPECT_LT(under.r + under.g + under.b, 1.2f) << objective;
    }

    // Three moves are enough for cubes to be cleared and refilled, which the checks below rely on.
    PlaySwipesUntil(*this, [] { return manager().moveCount == 3; });
    StepSeconds(1);
    Shoot("swipe");
    // Those dropped in by the refills too.
    const auto& missions = dynamic_cast<const LevelManagerSwipe&>(manager()).levels;
    // More cubes than the mission began with means that refills have arrived. The index is the
    // SwipeLevel set above, and the two must change together.
    ASSERT_GT(board().cubeCont->children().size(), missions[16]->cubes.size());
    for (const Cube* cube : board().listCubes) {
        const Vec3 top =
            root().mainCamera->WorldToScreenPoint(cube->transform()->position() + Vec3(0, 0.4f, 0));
        EXPECT_GT(Coverage(picture, Around(top), cube->meshRenderer->material()->color()), 0.99f)
            << cube->x << ", " << cube->y;
    }
    for (int objective = 1; objective <= 4; ++objective) {
        const Transform* icon = hud.objectives[objective]->Find("Icon/Face");
        // Objectives are counted from 1 and colours from 0, so objective 4 must show colour 3 of
        // the first zone.
        EXPECT_GT(CoverageOf(icon, manager().listZoneColors[0].listColors[objective - 1]), 0.5f) << objective;
    }
    EXPECT_GT(CoverageOf(hud.goalJauge, theme::kGold), 0.05f);
    EXPECT_GT(CoverageOf(ui().movesSwitcher->Moves()->m_MoveTxt, kWhite), 0.05f);
}

TEST_F(Screens, AWonMissionOffersTheNextForAVideo) {
    Prefs::SetString("Username", "YOU");
    RemoteConfigLoader::Use(config);
    LoadScene("MainSwipe");
    // Waits in turn for the win, for its menu to be shown, and then for the menu's animation to
    // end.
    ASSERT_TRUE(PlaySwipesUntil(*this, [] { return root().won; }));
    ASSERT_TRUE(StepUntilShown(ui().menuWin));
    StepSeconds(3);
    Shoot("swipe-win");
    const auto& hud = dynamic_cast<UIManagerSwipe&>(ui());
    EXPECT_GT(CoverageOf(hud.buttonNextSwipe, theme::kGreen), 0.5f);
    EXPECT_GT(CoverageOf(hud.levelSucceededText, kWhite), 0.05f);
    EXPECT_GT(CoverageOf(ui().menuWin->transform()->Find("Card"), kWhite), 0.6f);
}

TEST_F(Screens, ALostMissionSaysHowManyPlayersWonIt) {
    Prefs::SetInt("LastLevelFinished", 20);
    RemoteConfigLoader::Use(config);
    LoadScene("MainSwipe");
    // One move from the end of the budget, which the next swipe spends without a win.
    manager().moveCount = manager().nbMaxMoves - 1;
    // Running out of moves first brings the offer of more; the game over screen comes only after
    // it is declined.
    ASSERT_TRUE(PlaySwipesUntil(*this, [] { return IsShown(ui().popupMoreMoves->gameObject()); }));
    ui().popupMoreMoves->ClickButtonNo();
    ASSERT_TRUE(StepUntilShown(ui().menuGameOver));
    StepSeconds(2);
    Shoot("swipe-lost");
    EXPECT_GT(CoverageOf(ui().textPercentPlayerWon, theme::kInk), 0.05f);
    EXPECT_GT(CoverageOf(ui().gameOverMenuReason, kWhite), 0.05f);
    EXPECT_GT(CoverageOf(ui().menuGameOver->transform()->Find("Card"), kWhite), 0.5f);
}

}  // namespace
}  // namespace test
