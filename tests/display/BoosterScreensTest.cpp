/*
 * Drives the booster panel through its states and takes a picture of each: slots at rest, colour
 * choice, aiming, throwing, and the offer. Each test sets its prefs and config before LoadMain,
 * since the scene starts from them. Checks mix object state with how much of an element shows an
 * expected colour. Drags go through Press, MoveTo and Release with steps between, so the game sees
 * the finger over several frames.
 */
#include "engine/assets/Resources.h"
#include "game/boosters/PowerupManager.h"
#include "game/boosters/PowerupPanel.h"
#include "game/root/U.h"
#include "game/scenes/Theme.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

/// The booster panel under the board, a booster being aimed, and the offer, for a person to look at.
class BoosterScreens : public DisplayTest {
protected:
    void SetUp() override {
        // The base runs first; the config loaded next then replaces the fixture's, and tests
        // switch features on in it before LoadMain.
        DisplayTest::SetUp();
        config = *Resources::Load<DebugRemoteConfigData>("RemoteConfig");
        // As a launch settles them for the classic mode.
        settings->firstLevelWithPowerups = 9;
        // Counted from 9 in steps of 25, slots fall at 9, 34 and 59, so 40 finished levels leave
        // slot 2 locked.
        settings->unlockPowerupSlotEveryXLevel = 25;
        Prefs::SetInt("TutoBoosterShown", 1);
    }
    static PowerupManager& boosters() { return *root().powerupManager; }
    static PowerupButton& slot(int index) { return *ui().powerupPanel->listButtons[index]; }
    // A panel element's position is already a screen point; a point on the board needs the camera,
    // as in the overload below.
    static Vec2 OnScreen(Transform* element) { return Vec2(element->position()); }
    Vec2 OnScreen(Vec3 world) const { return Vec2(root().mainCamera->WorldToScreenPoint(world)); }
};

TEST_F(BoosterScreens, TheHudShowsTheSlotsUnderTheBoard) {
    Prefs::SetInt("LastLevelFinished", 40);
    Prefs::SetString("Powerup1", "Color");
    LoadMain();
    // The first booster earned is a bomb, and a hand shows how it is used.
    boosters().AddNewPower(0);
    StepSeconds(4);
    Shoot("boosters-classic");
    EXPECT_TRUE(IsShown(slot(0).handImage));
    EXPECT_TRUE(slot(2).isLocked);
    EXPECT_GT(CoverageOf(slot(0).icon->transform(), theme::kInk), 0.2f) << "the bomb";
    EXPECT_GT(CoverageOf(slot(1).icon->transform(), U::HexToColor(boosters().listPowerups[1].paramString)),
              0.1f)
        << "the colour change shows a colour of the board";
    const Vec3 bottomCube =
        root().mainCamera->WorldToScreenPoint(board().grid[0][0]->transform()->position());
    // Corner 1 is the top left and y grows upward, so the bottom row must project above the slot's
    // top edge.
    EXPECT_GT(bottomCube.y, slot(0).transform()->AsRect()->GetWorldCorners()[1].y)
        << "the slots stand below the board";
}

TEST_F(BoosterScreens, APermanentColourChangeOffersTheColoursOfTheBoard) {
    config.PermanentBoosters.IsEnabled = true;
    settings->firstLevelWithPowerups = 5;
    settings->unlockPowerupSlotEveryXLevel = 10;
    Prefs::SetInt("LastLevelFinished", 40);
    Prefs::SetInt("PowerupBombAmount", 2);
    // Bomb and colour have stock; no amount is set for the third booster, which the video button
    // check relies on.
    Prefs::SetInt("PowerupColorAmount", 12);
    Prefs::SetInt("LevelsBeforePackPopup", 1);
    LoadMain();
    StepSeconds(0.5f);
    Tap(OnScreen(slot(1).transform()));
    StepSeconds(1);
    Shoot("boosters-colors");
    EXPECT_TRUE(IsShown(slot(2).buttonVideo)) << "the extra moves are out of stock and offer a video";
    EXPECT_TRUE(IsShown(ui().powerupPanel->selectColorPanel));
    EXPECT_GT(CoverageOf(ui().powerupPanel->selectedPanel, kWhite), 0.4f);
    EXPECT_GT(CoverageOf(ui().powerupPanel->textDescSelected->transform(), theme::kInk), 0.02f);
}

TEST_F(BoosterScreens, TheReticleFollowsTheFingerOverTheBoard) {
    Prefs::SetInt("LastLevelFinished", 40);
    Prefs::SetString("Powerup0", "Bomb");
    LoadMain();
    StepSeconds(0.5f);
    // Integer division picks one cell, just past the middle when a side is even: a width of 8
    // gives column 4.
    const Vec3 middle = board().grid[board().gridWidth / 2][board().gridHeight / 2]->transform()->position();
    Press(OnScreen(slot(0).transform()));
    MoveTo(OnScreen(middle));
    StepSeconds(0.5f);
    Shoot("boosters-aim");
    ASSERT_TRUE(IsShown(boosters().reticle));
    const Vec2 ring = OnScreen(boosters().reticle->transform()->position());
    EXPECT_LT(glm::distance(ring, OnScreen(middle)), 40) << "the reticle is where the finger is";
    EXPECT_TRUE(IsShown(ui().powerupPanel->selectedPanel));
    // Released only after the checks, which need the aim still held.
    Release();
}

TEST_F(BoosterScreens, TheBombFliesInAndThePaintFallsOnTheBoard) {
    Prefs::SetInt("LastLevelFinished", 160);
    Prefs::SetString("Powerup0", "Bomb");
    Prefs::SetString("Powerup1", "Color");
    LoadMain();
    StepSeconds(0.5f);
    const auto cell = [](int x, int y) { return board().grid[x][y]->transform()->position(); };
    // Drags a booster from its slot to a world point and lets go. The 0.3 seconds give the aim
    // time to follow before the release.
    const auto drop = [&](int index, Vec3 at) {
        Press(OnScreen(slot(index).transform()));
        MoveTo(OnScreen(at));
        StepSeconds(0.3f);
        Release();
    };
    // At the cube nearest the middle of the board.
    const Vec3 middle = cell(board().gridWidth / 2, board().gridHeight / 2);
    // The middle cell may hold no cube, so the nearest one in listCubes is taken. The list must
    // not be empty, since the result is dereferenced.
    const Cube* target = *std::ranges::min_element(board().listCubes, {}, [&](const Cube* cube) {
        return glm::distance(cube->transform()->position(), middle);
    });
    drop(0, cell(target->x, target->y));
    StepSeconds(0.25f);
    Shoot("boosters-throw");
    // Waits for the effect object by name instead of a fixed flight time; four more frames let the
    // blast develop before the picture.
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("BombFX") != nullptr; }));
    Step(4);
    Shoot("boosters-blast");
    // The cube is still read through its pointer after the blast: death is a flag, which the
    // search below also tests.
    EXPECT_TRUE(target->dead);

    StepSeconds(1);
    // On a cube the bomb left, whichever board the level has.
    const Cube* painted = *std::ranges::find_if(
        board().listCubes, [&](const Cube* cube) { return !cube->dead && cube != target; });
    drop(1, cell(painted->x, painted->y));
    StepSeconds(0.55f);
    Shoot("boosters-paint");
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("ColorFX") != nullptr; }));
    Step(4);
    Shoot("boosters-splash");
    StepSeconds(1);
    const Powerup& paint = boosters().listPowerups[1];
    for (const Cube* cube : board().listCubes) {
        if (glm::distance(cube->transform()->position(), cell(6, 2) + Vec3(0, 0.6f, 0)) < 2.5f) {
            EXPECT_EQ(static_cast<int>(cube->type), paint.paramNumber);
        }
    }
    Shoot("boosters-painted");
}

TEST_F(BoosterScreens, TheOfferShowsTheBoostersItGives) {
    config.PermanentBoosters.IsEnabled = true;
    Prefs::SetInt("LastLevelFinished", 90);
    Prefs::SetInt("LevelsBeforePackPopup", 5);
    LoadMain();
    StepSeconds(1.5f);
    Shoot("boosters-offer");
    const RWBoostersPopup& offer = *ui().startLevelPowerupPopup;
    ASSERT_TRUE(IsShown(offer.popup));
    EXPECT_GT(CoverageOf(offer.popup->Find("Offer"), theme::kPale), 0.2f);
    EXPECT_GT(CoverageOf(offer.amountText->transform(), theme::kPurple), 0.05f);
}

}  // namespace
}  // namespace test
