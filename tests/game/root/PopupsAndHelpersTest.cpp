/*
 * Drives pop-ups, video buttons, a loading sprite and canvas conversions on top of a live one-move
 * board, then checks colour, time and list helpers. The Popups tests build their own small
 * elements on a canvas, step the game frame by frame and look at what is shown, while the Helpers
 * tests call plain functions and need no scene. Both ad availability and the editor flag are set
 * through the fixture, so one test can move a button between its states.
 */
#include "engine/ui/Canvas.h"
#include "game/meta/LivesManager.h"
#include "game/root/ButtonMouseUp.h"
#include "game/root/CanvasPositioningExtensions.h"
#include "game/root/DontDestroyOnLoad.h"
#include "game/root/ExtensionMethodsList.h"
#include "game/root/Localization.h"
#include "game/root/RVLoadingSprite.h"
#include "game/root/RWButton.h"
#include "game/root/Translator.h"
#include "game/root/U.h"
#include "game/scenes/UiKit.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using Outcome = sdk::ScriptedAdPolicy::Outcome;

class Popups : public GameTest {
protected:
    void SetUp() override { Play(kOneMoveBoard); }
    static RectTransform* NewElement(const std::string& name) {
        return AddElement(Canvas::Create("Front", 1)->transform(), name, {0, 0}, {400, 200});
    }
    // Init runs last because the background, card, later element and text are assigned by hand
    // here and have to be in place by then.
    static FullscreenPopup* NewPopup() {
        auto* popup = NewElement("Popup")->gameObject()->AddComponent<FullscreenPopup>();
        popup->background = AddBlocker(popup->transform()->AsRect(), kBlack);
        popup->popup = AddLayer(popup->transform(), "Panel");
        popup->laterElement = AddLayer(popup->transform(), "Later");
        popup->text = AddText(popup->popup, "authored", 40);
        popup->Init();
        return popup;
    }
};

// An empty key leaves the text as it was, while a real key replaces it with its translation. The
// counts add up: the card appears after 6 frames at half size, the later element 54 frames after
// that, 60 frames after Show in all.
TEST_F(Popups, ShowAndHideKeepTheirTimings) {
    FullscreenPopup* popup = NewPopup();
    popup->Show("", true);
    EXPECT_EQ(popup->text->text, "authored");
    EXPECT_EQ(FramesUntil([&] { return IsShown(popup->popup); }), 6);
    EXPECT_EQ(popup->popup->localScale, Vec3(0.5f));
    EXPECT_EQ(FramesUntil([&] { return IsShown(popup->laterElement); }), 54);
    popup->Hide(true);
    EXPECT_EQ(FramesUntil([&] { return !IsShown(popup); }), 18);

    popup->Show("Popup.EnterName", true);
    EXPECT_EQ(popup->text->text, "Enter your name");
    // Without animation the pop-up is gone at once, so no frame is stepped before the check.
    popup->Hide(false);
    EXPECT_FALSE(IsShown(popup));
}

// An animated hide takes 18 frames. Showing again after 5 of them leaves 13 that would still
// shrink or switch off the card, and the second that follows is long enough for such a leftover to
// come out.
TEST_F(Popups, ShowingCancelsAHideThatIsStillRunning) {
    FullscreenPopup* popup = NewPopup();
    popup->Show("", false);
    StepSeconds(1);
    popup->Hide(true);
    Step(5);
    popup->Show("", false);
    StepSeconds(1);
    EXPECT_TRUE(IsShown(popup->popup));
    EXPECT_EQ(popup->popup->localScale, Vec3(1));
}

// A reward needs a watched video, except in the editor, where the click pays even though no video
// is ready. The locked background follows readiness alone, so in that editor case it is shown
// although the reward is paid.
TEST_F(Popups, AVideoButtonPaysOnlyForAWatchedVideo) {
    for (const auto& [outcome, isEditor, expected] : {std::tuple{Outcome::Watch, false, 1},
                                                      {Outcome::Decline, false, 0},
                                                      {Outcome::NotReady, false, 0},
                                                      {Outcome::NotReady, true, 1}}) {
        ads.outcome = outcome;
        platform.isEditor = isEditor;
        RectTransform* element = NewElement("Offer");
        auto* offer = element->gameObject()->AddComponent<RWButton>();
        offer->button = AddVideoButton(element, kWhite, "", Calls(offer, &RWButton::ClickRWBUtton));
        int rewards = 0;
        offer->OnRWWatchedToThEnd.Add([&] { ++rewards; });
        Tap("Offer");
        EXPECT_EQ(rewards, expected);
        EXPECT_EQ(offer->button->backgroundLocked->activeSelf(), outcome == Outcome::NotReady);
    }
}

TEST_F(Popups, ALoadingSpriteWaitsForAVideoAndNeverOutlivesItsButton) {
    RectTransform* element = NewElement("Offer");
    const Image* image = AddImage(element, {"Sprites/video"}, theme::kRed);
    Button* button = AddButton(element, nullptr, [] {});
    ads.outcome = Outcome::NotReady;
    auto* loading = element->gameObject()->AddComponent<RVLoadingSprite>();
    loading->LoadingSprite = {"Sprites/spinner"};
    loading->HandleInteractivity = true;
    // Invoking onClick directly gets past the disabled button, so the second click arrives while
    // the spinner is already on. It must not take the spinner for the picture to put back later.
    for (int click = 0; click < 2; ++click) {
        button->onClick.Invoke();
        StepSeconds(0.2f);
    }
    EXPECT_TRUE(image->sprite == loading->LoadingSprite && !button->interactable);

    // Readiness is noticed without another click: one frame after a video becomes available the
    // sprite, its colour and the interactivity are all restored.
    ads.outcome = Outcome::Watch;
    Step();
    EXPECT_TRUE(image->sprite.path == "Sprites/video" && image->color == theme::kRed && button->interactable);

    // A handler left behind would now be called on a freed component, which the sanitizer reports.
    Destroy(element->gameObject());
    for (const Outcome outcome : {Outcome::NotReady, Outcome::Watch}) {
        ads.outcome = outcome;
        Step();
    }
}

// The element is 400 by 200 in the middle of the canvas, so a press at (540, 960) hits it after
// the new scene has loaded. The callback fires on the press and the release adds nothing, whatever
// the component's name suggests.
TEST_F(Popups, AKeptAliveButtonStillActsOnThePressAfterASceneLoad) {
    RectTransform* element = NewElement("Instant");
    AddBlocker(element, kWhite);
    element->gameObject()->AddComponent<DontDestroyOnLoad>();
    int presses = 0;
    element->gameObject()->AddComponent<ButtonMouseUp>()->callback.Add([&] { ++presses; });
    LoadMain();
    Press({540, 960});
    EXPECT_EQ(presses, 1);
    Release();
    EXPECT_EQ(presses, 1);
}

// Each missing part is reported in a message of its own, naming the object and what it lacks. The
// second half then uses the same damaged screens: the pop-up still opens and closes, and a loss
// with no lives left still reaches the game-over screen.
TEST_F(Popups, AScreenThatLacksWhatItNeedsSaysSoAndTheGameGoesOn) {
    Destroy(ui().menuWin->GetComponent<CanvasGroup>());
    Destroy(ui().popupMoreMoves->popup->gameObject()->GetComponent<CanvasGroup>());
    ui().menuGameOver->transform()->Find("RestartButton")->gameObject()->name = "Restart";
    Step();
    ui().CheckSceneContracts();
    TakeError("The win screen \"MenuWin\" needs a canvas group");
    TakeError("The card \"Card\" of the popup \"PopupMoreMoves\" needs a canvas group");
    TakeError("The game-over screen \"MenuGameOver\" needs a child \"RestartButton\"");
    GameObject::Create("Bare")->AddComponent<Translator>("Win.Title");
    TakeError("The translator of \"Win.Title\" on \"Bare\" has no text");
    Localization::TranslateAll();

    ui().ShowPopupMoreMoves();
    StepSeconds(2);
    ASSERT_TRUE(Tap("MoreMovesNo"));
    EXPECT_FALSE(IsShown(ui().popupMoreMoves));
    config.LivesSystemConfig.IsEnabled = true;
    RemoteConfigLoader::Use(config);
    LivesManager::SetLives(0);
    root().Lose();
    EXPECT_TRUE(IsShown(ui().menuGameOver));
}

// The canvas measures 1080 by 1920 with its origin in the middle. Viewport (1, 1) is the top right
// corner and gives (540, 960), with the depth of 7 dropped, and screen point (0, 960) is the
// middle of the left edge and gives (-540, 0).
TEST_F(Popups, CanvasPositionsCountFromTheCentre) {
    using namespace CanvasPositioningExtensions;
    const Canvas& canvas = *Canvas::Create("Canvas");
    EXPECT_THAT(ViewportToCanvasPosition(canvas, {1, 1, 7}), IsNear(Vec3(540, 960, 0)));
    EXPECT_THAT(ScreenToCanvasPosition(canvas, {0, 960, 0}), IsNear(Vec3(-540, 0, 0)));
    EXPECT_THAT(WorldToCanvasPosition(canvas, Vec3(0)), IsNear(Vec3(0)))
        << "the camera looks at the board's centre";
    EXPECT_GT(WorldToCanvasPosition(canvas, {1, 0, 0}).x, 100);
}

// A leading "#" or "0x" is optional and eight digits carry alpha last, so 80 becomes 128/255.
// Anything malformed gives white instead of an error.
TEST(Helpers, ReadAndWriteColoursAndTimes) {
    const std::pair<const char*, Color> colors[] = {{"#FF8000", Color::Rgb(0xFF8000)},
                                                    {"0x00000080", kBlack.WithAlpha(128 / 255.0f)},
                                                    {"000000", kBlack},
                                                    {"#12", kWhite},
                                                    {"GG0000", kWhite},
                                                    {"", kWhite}};
    for (const auto& [hex, color] : colors) EXPECT_EQ(U::HexToColor(hex), color) << hex;
    // The alpha of 0.5 is lost, since the text holds six digits only.
    EXPECT_EQ(U::ColorToHex(Color::Rgb(0x0A80FF, 0.5f)), "0A80FF");
    // Fractions are cut off, so 3725.9 is 1 hour, 2 minutes and 5 seconds. Negative times count as
    // zero, and the hours may grow past two digits.
    for (const auto& [time, text] : {std::pair{3725.9f, "01:02:05"},
                                     {59.0f, "00:00:59"},
                                     {-5.0f, "00:00:00"},
                                     {360000.0f, "100:00:00"}}) {
        EXPECT_EQ(U::TimeToString(time), text);
    }
}

TEST(Helpers, ShuffleKeepsEveryItemAndSwapRefusesABadIndex) {
    const LogCapture log;
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<int> list = sorted;
    // Twelve items have 11 as their last index, so 12 is the first one refused: the list stays as
    // it is and a line is logged.
    ExtensionMethodsList::Swap(&list, 0, 12);
    EXPECT_EQ(list, sorted);
    ExtensionMethodsList::Shuffle(&list);
    // A fair shuffle of twelve items returns the same order once in 479001600 runs, so expecting a
    // difference is reasonable.
    EXPECT_TRUE(list != sorted && std::ranges::is_permutation(list, sorted));
    EXPECT_THAT(log.lines, ElementsAre("Can't swap indexes, the list is out of range : 12 > 12"));
}

}  // namespace
}  // namespace test
