/*
 * Plays the cube shooter scene, and its button and announcement on the map, checking texts, layout
 * and colours. Two fixtures write the saved progress into Prefs, hand the finished config to
 * RemoteConfigLoader and only then load a scene, because the scene starts from that state. Tests
 * shoot by holding a press while time is stepped.
 */
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/CubeShooterButton.h"
#include "game/modes/CubeShooterCheckpoint.h"
#include "game/modes/CubeShooterDestination.h"
#include "game/modes/CubeShooterEnding.h"
#include "game/modes/CubeShooterHeightHandler.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterNewSkinPopup.h"
#include "game/modes/CubeShooterPatternHandler.h"
#include "game/modes/CubeShooterRVButton.h"
#include "game/modes/CubeShooterSave.h"
#include "game/modes/CubeShooterUnlockPopup.h"
#include "game/root/RemoteConfigLoader.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class ShooterScreens : public DisplayTest {
protected:
    // `cubes` is the stock to shoot and `storeys` the number of finished patterns, which sets the
    // height shown: 3 gives 150m and 12 gives 600m, so 50 a storey.
    void Enter(int cubes, bool filling, int storeys) {
        Prefs::SetInt("CubesCollected", cubes);
        Prefs::SetInt("LastLevelFinished", 20);
        Prefs::SetInt("CSPatternCompleted", storeys);
        Prefs::SetInt("CSPreviousPattern", 2);
        Prefs::SetInt("CSCurrentPattern", 4);
        Prefs::SetInt("CSNextPattern", 1);
        // The storey below as a player would have filled it.
        for (int line = 0; line < 5; ++line) {
            for (int block = 0; block < 5; ++block)
                Prefs::SetInt(Concat("CSNextL", line, "B", block, "Color"), (line * 3 + block * 7) % 16);
        }
        config.CubeShooterConfig.IsEnabled = true;
        config.CubeShooterConfig.IsFilling = filling;
        RemoteConfigLoader::Use(config);
        LoadScene("CubeShooter");
        Step();
    }
};

TEST_F(ShooterScreens, TheTowerMidGame) {
    Enter(400, true, 3);
    StepSeconds(2);
    Press(Screen::size() * Vec2(0.5f, 0.55f));
    StepSeconds(6);
    Shoot("shooter-filling");
    Release();
    const CubeShooterManager& shooter = *CubeShooterManager::Instance();
    int filling = 0;
    for (const CubeShooterDestination* block : shooter.currentPattern()->destinations()) {
        const int progress = block->GetProgress();
        // Untouched and finished blocks add nothing; only a block between the two counts, since
        // the picture is meant to show the part-way state.
        filling += progress > 0 && progress < shooter.CubeNeededPerElement;
    }
    EXPECT_GT(filling, 0) << "blocks part way, dissolving";
    EXPECT_EQ(FindObjectOfType<CubeShooterHeightHandler>()->Text->text, "150m");
    // The storey below stands solid in front of the sky.
    const Transform* below = GameObject::Find("PrevPattern")->transform();
    // Two units above the storey's origin, projected to the screen. Little sky colour around that
    // point means something solid covers it.
    const Vec3 middle = Camera::main()->WorldToScreenPoint(below->position() + Vec3(0, 2, 0));
    EXPECT_LT(Coverage(picture, Around(Vec2(middle), Vec2(20)), Color::Rgb(0xC9ECFF)), 0.05f);
}

TEST_F(ShooterScreens, TheFastTowerMidGame) {
    // Differs from the first test's entry only in the stock, 600 cubes instead of 400, and
    // FastVersion is expected.
    Enter(600, true, 3);
    StepSeconds(2);
    Press(Screen::size() * Vec2(0.5f, 0.55f));
    StepSeconds(2);
    Shoot("shooter-fast");
    Release();
    const CubeShooterManager& shooter = *CubeShooterManager::Instance();
    EXPECT_TRUE(shooter.FastVersion);
    EXPECT_LE(shooter.IdleCubes(), 2u) << "a shot every frame: the launcher's cubes are all in the air";
}

TEST_F(ShooterScreens, ThePlainTowerMidGame) {
    Enter(400, false, 3);
    StepSeconds(2);
    Press(Screen::size() * Vec2(0.5f, 0.55f));
    StepSeconds(0.6f);
    Shoot("shooter-plain");
    Release();
}

TEST_F(ShooterScreens, TheEndPanelTellsTheHeightAndTheRefillIsOffered) {
    // Three cubes run out quickly, and 12 finished storeys put the height right at a checkpoint.
    Enter(3, false, 12);
    const auto& checkpoint = *FindObjectOfType<CubeShooterCheckpoint>();
    EXPECT_EQ(checkpoint.Text->text, "600") << "a height of 60 stands at the checkpoint of 60";
    Press(Screen::size() / 2.0f);
    // Keeps the press down until the stock is empty; the end panel is awaited only after the
    // release.
    StepUntil([] { return root().cubesCollected() == 0; });
    Release();
    const auto& ending = *FindObjectOfType<CubeShooterEnding>();
    ASSERT_TRUE(StepUntil([&] { return ending.Root->activeInHierarchy(); }));
    StepSeconds(0.5f);
    Shoot("shooter-ending");
    EXPECT_EQ(ending.Text->text, "600m!");
    EXPECT_TRUE(FindObjectOfType<CubeShooterRVButton>()->Root->activeInHierarchy())
        << "no cube, a video ready";
    const Rect card = ScreenRectOf(ending.Root->transform()->Find("Card"));
    const Rect refill = ScreenRectOf(FindObjectOfType<CubeShooterRVButton>()->Root->transform());
    // y grows upward, so the button's top edge must lie below the card's bottom edge.
    EXPECT_LT(refill.max().y, card.min.y) << "the video button stands under the card, not over its corner";
    // Left plus right edge is twice the centre, so a tolerance of 2 allows the centres to differ
    // by 1.
    EXPECT_NEAR(refill.min.x + refill.max().x, card.min.x + card.max().x, 2) << "centred under it";
    EXPECT_GT(Coverage(picture, Around(Vec2(270, 480), {200, 40}), Color::Rgb(0xFFFFFF)), 0.2f)
        << "the card in the middle";
}

TEST_F(ShooterScreens, TheNewSkinPopupShowsTheSkinTheStarsEarned) {
    Enter(50, true, 1);
    // Raises the event directly, so no tower has to be finished to earn skin 2.
    FindObjectOfType<CubeShooterManager>()->OnNewSkinUnlocked.Invoke(2);
    StepSeconds(1.2f);
    Shoot("shooter-new-skin");
    const auto& popup = *FindObjectOfType<CubeShooterNewSkinPopup>();
    EXPECT_EQ(popup.shownIndex(), 2);
    EXPECT_TRUE(popup.EquipButton->activeInHierarchy()) << "the shop asks no video";
    EXPECT_FALSE(popup.RVEquipButton->activeInHierarchy());
}

class ShooterOnTheMap : public DisplayTest {
protected:
    // `cubes` is the current stock and `shown` the number the button displayed last; the button
    // counts from one to the other. `announced` marks the announcement as already seen.
    void OpenMap(int cubes, int shown, bool announced) {
        Prefs::SetInt("LastLevelFinished", 14);
        Prefs::SetInt("PopupNewMissionShowed", 1);
        Prefs::SetInt("CubesCollected", cubes);
        Prefs::SetInt("CSLastCubeShown", shown);
        Prefs::SetInt("CSTutorialShown", announced ? 1 : 0);
        config.CubeShooterConfig.IsEnabled = true;
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
    }
};

TEST_F(ShooterOnTheMap, TheButtonCountsUpTheCubesBroughtSinceItLastShowed) {
    // A static outlives scenes and earlier tests in the same process, so it is set here before the
    // map opens.
    CubeShooterButton::_firstSession = false;
    OpenMap(240, 60, true);
    const auto& button = *FindObjectOfType<CubeShooterButton>();
    Step(3);
    EXPECT_EQ(button.QtyText->text, "60") << "what it showed last, for a second";
    StepSeconds(2.5f);
    Shoot("map-shooter-button");
    StepSeconds(1.5f);
    EXPECT_EQ(button.QtyText->text, "240");
    EXPECT_FLOAT_EQ(button.ToFill->fillAmount, 0.8f) << "full at 300";
    // The number shown is saved, so a later visit would count from 240 and not from 60.
    EXPECT_EQ(CubeShooterSave::LastCubeShown(), 240);
}

TEST_F(ShooterOnTheMap, TheAnnouncementLeadsToTheTowerOnce) {
    OpenMap(30, 0, false);
    StepSeconds(1);
    const auto& popup = *FindObjectOfType<CubeShooterUnlockPopup>();
    ASSERT_TRUE(popup.gameObject()->activeInHierarchy());
    Shoot("map-shooter-announcement");
    ASSERT_TRUE(Tap("CubeShooterBuild"));
    Step(2);
    // The saved flag is what makes the announcement a one-time event.
    EXPECT_TRUE(CubeShooterSave::TutorialShown());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "CubeShooter");
}

}  // namespace
}  // namespace test
