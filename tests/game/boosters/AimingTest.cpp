/*
 * Plays the use of boosters through touch: a slot is tapped or dragged from, the aim follows the
 * finger over the board, and letting go there spends the booster. Aiming holds the board, so the
 * tests watch controls().isOn along with the slot, its saved preference and the cubes. Slots are
 * filled through preferences before Play, since the level takes them up as it starts. What is
 * thrown from a slot lands some time after the release, so time is stepped before the cubes are
 * looked at.
 */
#include "game/root/Localization.h"
#include "game/root/U.h"
#include "tests/game/boosters/BoosterTest.h"

namespace test {
namespace {

using Aiming = BoosterTest;

/// Cubes along the middle row at x = 0, 2, 4 and 8, with their goals far away.
const BoardArt kRow{{"A.B.C...D", ".........", "a.b.c...d", ".........", "........."}};

TEST_F(Aiming, ABombDraggedOntoTheBoardBlowsAwayTheCubesAroundWhereItIsLetGo) {
    Prefs::SetString("Powerup0", "Bomb");
    Prefs::SetInt("HasSFX", 1);
    Prefs::SetInt("HasHaptic", 1);
    Play(kRow);
    // The pointers are taken before the blast, because the grid no longer leads to a cube that was
    // blown away.
    const Cube* far = CubeOn({8, 2});
    std::vector<const Cube*> near = {CubeOn({0, 2}), CubeOn({2, 2}), CubeOn({4, 2})};

    // A tap lets go before the release counts: the bomb is aimed, not thrown.
    TapSlot(0);
    EXPECT_TRUE(boosters().onTargeting);
    EXPECT_FALSE(controls().isOn) << "the board is held while a booster is aimed";
    EXPECT_EQ(kind(0), PowerupType::Bomb);
    EXPECT_TRUE(IsShown(panel().selectedPanel));

    StepSeconds(0.2f);
    Press(OnScreen(CellTop({2, 2})));
    EXPECT_TRUE(IsShown(boosters().reticle));
    // The aim point hovers 1.25 above the top of the cell under the finger.
    EXPECT_THAT(boosters().hitPosition, IsNear(CellTop({2, 2}) + Vec3(0, 1.25f, 0)));
    Release();
    EXPECT_FALSE(boosters().onTargeting);
    EXPECT_FALSE(IsShown(boosters().reticle));
    EXPECT_EQ(kind(0), PowerupType::Empty) << "spent as it is thrown";
    // The saved name is emptied at the release as well, without waiting for the blast.
    EXPECT_EQ(Prefs::GetString("Powerup0"), "");

    StepSeconds(1);
    for (const Cube* cube : near) EXPECT_TRUE(cube->dead);
    // This cube is 6 cells from the target at x = 2, while the other three are at most 2 away.
    EXPECT_FALSE(far->dead);
    EXPECT_THAT(board().listCubes, ElementsAre(far));
    EXPECT_TRUE(controls().isOn);
    EXPECT_FALSE(root().won);
    EXPECT_THAT(haptics.played, Contains(HapticPreset::HeavyImpact));
    EXPECT_EQ(CountPlayed("bomb_blast"), 1);
}

TEST_F(Aiming, LetGoOffTheBoardTheBoosterIsKeptAndTheCancelPutsItBack) {
    Prefs::SetString("Powerup0", "Bomb");
    Play(kRow);
    Press(OnScreen(button(0).transform()));
    MoveTo({5, 5});
    // The wait is long enough for the release to count, so it is the place of the finger that
    // keeps the bomb, not the rule for short taps.
    StepSeconds(0.3f);
    EXPECT_FALSE(IsShown(boosters().reticle)) << "off the board";
    Release();
    EXPECT_TRUE(boosters().onTargeting) << "the next press aims again";
    EXPECT_EQ(kind(0), PowerupType::Bomb);
    EXPECT_TRUE(IsShown(panel().selectedPanel)) << "and the booster can still be put back";

    ASSERT_TRUE(Tap("Cancel"));
    EXPECT_FALSE(boosters().onTargeting);
    EXPECT_FALSE(IsShown(panel().selectedPanel));
    EXPECT_TRUE(controls().isOn);
    EXPECT_EQ(kind(0), PowerupType::Bomb);
    StepSeconds(1);
    EXPECT_EQ(board().listCubes.size(), 4u);
}

TEST_F(Aiming, TheAimReachesTheFarRowOfTheLargestBoards) {
    Prefs::SetString("Powerup0", "Bomb");
    std::vector<std::string> rows(13, std::string(12, '.'));
    // Rows count up from the bottom, so the first of the 13 strings is y = 12.
    rows[0] = "a..........A";
    Play(BoardArt{rows});
    // The aim has to find the board from a camera more than 50 units from the origin.
    ASSERT_GT(glm::length(root().mainCamera->transform()->position()), 50) << "the camera stands back";
    DropOn(0, {0, 12});
    StepSeconds(1.5f);
    EXPECT_TRUE(board().listCubes.empty()) << "the cube in the far corner is blown away";
}

TEST_F(Aiming, TheBlastAndThePaintReachCubesNearerThanTheirRadiusOnly) {
    // From the middle cube: 0, 2, 3 and 4 cells away.
    Play(BoardArt{{"A.B.C..D", "........", "a...bc.d", "........"}});
    // The centre is b at x = 4. From there c at x = 5 is 1 cell away, d at x = 7 is 3 away and a
    // at x = 0 is 4 away.
    const Vec3 at = CubePlace({4, 1});
    const Cube* atRadius = CubeOn({7, 1});
    const Cube* beyond = CubeOn({0, 1});
    // Both effects are called directly, without aiming, and are checked without stepping time. The
    // 3 is the index of the colour of d.
    boosters().ColorExplosion({PowerupType::Color, 3, U::ColorToHex(manager().GetZoneColor(3))}, at);
    std::string types;
    for (const Cube* cube : board().listCubes) types += static_cast<char>('a' + static_cast<int>(cube->type));
    // b and c have turned into d; the last cube was a d from the start.
    EXPECT_EQ(types, "addd") << "painted: the cubes 0 and 1 cells away; not those 3 and 4 away";
    EXPECT_EQ(CubeOn({5, 1})->meshRenderer->material()->color(), board().levelMats[3]->color());

    boosters().BombExplosion(at);
    EXPECT_TRUE(CubeOn({4, 1}) == nullptr);
    EXPECT_FALSE(atRadius->dead) << "a cube at the radius itself is not hit";
    EXPECT_FALSE(beyond->dead);
    // a and d are left. The reach is strict: d, exactly 3 cells off, survives.
    EXPECT_EQ(board().listCubes.size(), 2u);
}

TEST_F(Aiming, ABombThatClearsTheBoardWinsItAndLeavesTheBoardToTheWin) {
    Prefs::SetString("Powerup0", "Bomb");
    Play(BoardArt{{"A...B", ".a.b."}});
    // Both cubes stand one cell from x = 2, so a single bomb takes them.
    DropOn(0, {2, 0});
    StepSeconds(1);
    EXPECT_TRUE(board().listCubes.empty());
    EXPECT_TRUE(root().won);
    // After a blast that leaves cubes the board is given back; here it stays held, because the win
    // menu follows.
    EXPECT_FALSE(controls().isOn);
    EXPECT_TRUE(StepUntilShown(ui().menuWin));
}

TEST_F(Aiming, AColourChangeRepaintsTheCubesAroundWhereItLands) {
    Prefs::SetString("Powerup0", "Color");
    Play(kRow);
    // A copy and not a reference: the throw spends the booster in the slot, and its colour is
    // still needed afterwards.
    const Powerup aimed = boosters().listPowerups[0];
    ASSERT_NE(aimed.paramString, Powerup::kUnsetColor) << "the panel gave it a colour of the board";
    DropOn(0, {2, 2});
    // The reticle takes the colour of the booster but keeps its own alpha.
    EXPECT_EQ(boosters().reticle->color,
              U::HexToColor(aimed.paramString).WithAlpha(boosters().reticle->color.a));
    StepSeconds(1.2f);
    for (const Coord cell : {Coord{0, 2}, Coord{2, 2}, Coord{4, 2}}) {
        EXPECT_EQ(static_cast<int>(CubeOn(cell)->type), aimed.paramNumber);
        EXPECT_EQ(CubeOn(cell)->meshRenderer->material()->color(),
                  board().levelMats[aimed.paramNumber]->color());
    }
    // Six cells from where the paint lands, so out of its reach.
    EXPECT_EQ(CubeOn({8, 2})->type, CubeType::Cube4);
    EXPECT_EQ(board().listCubes.size(), 4u) << "repainted, not collected";
    EXPECT_TRUE(controls().isOn);
}

TEST_F(Aiming, InThePermanentModeTheColourIsChosenAmongTheBoardsBeforeItIsAimed) {
    UsePermanentMode();
    Prefs::SetInt("PowerupColorAmount", 1);
    Play(BoardArt{{"A.B.C", ".....", "a.b.c"}});
    TapSlot(1);
    EXPECT_FALSE(boosters().onTargeting);
    EXPECT_TRUE(controls().isOn) << "the board stays the player's while a colour is chosen";
    std::vector<std::string> offered;
    for (const Transform* choice : panel().colorChooseParent->children()) {
        // Hidden choices under the same parent are skipped, so the list holds what the player can
        // see, in order.
        if (choice->gameObject()->activeSelf()) offered.push_back(choice->gameObject()->name);
    }
    // A choice's object is named after the hex code of its colour, which is also how Tap finds it
    // below.
    const auto name = [](int color) { return "Color" + U::ColorToHex(manager().GetZoneColor(color)); };
    EXPECT_THAT(offered, ElementsAre(name(0), name(1), name(2)));

    ASSERT_TRUE(Tap(name(2)));
    EXPECT_TRUE(boosters().onTargeting);
    EXPECT_FALSE(IsShown(panel().selectColorPanel));
    StepSeconds(0.2f);
    Press(OnScreen(CellTop({0, 0})));
    Release();
    StepSeconds(1.2f);
    EXPECT_EQ(CubeOn({0, 0})->type, CubeType::Cube3);
    // The paint lands at x = 0 and reaches this cube 2 cells away. The cube at x = 4 is Cube3 from
    // the start, so it would show nothing.
    EXPECT_EQ(CubeOn({2, 0})->type, CubeType::Cube3);
    EXPECT_EQ(boosters().listPowerupsAmount[1], 0);
    EXPECT_EQ(Prefs::GetInt("PowerupColorAmount"), 0);
    EXPECT_TRUE(button(1).hasVideo) << "out of stock, the slot offers a video";
}

TEST_F(Aiming, ExtraMovesActAtOnceAndAnEmptySlotDoesNothing) {
    Prefs::SetInt("LastLevelFinished", 60);
    Prefs::SetString("Powerup0", "MovesUp");
    Play(kRow);
    const int movesLeft = manager().MovesLeft();
    ASSERT_FALSE(button(2).hasVideo) << "only the first empty slot offers a video";
    TapSlot(2);
    EXPECT_FALSE(boosters().onTargeting);
    EXPECT_FALSE(IsShown(panel().selectedPanel));
    EXPECT_EQ(kind(2), PowerupType::Empty);
    TapSlot(0);
    // The five moves are there right after the tap, with no aiming and no time stepped.
    EXPECT_EQ(manager().MovesLeft(), movesLeft + 5);
    EXPECT_FALSE(boosters().onTargeting);
    EXPECT_TRUE(controls().isOn);
    EXPECT_FALSE(IsShown(panel().selectedPanel));
    EXPECT_EQ(kind(0), PowerupType::Empty);
}

TEST_F(Aiming, ABoosterWaitsForTheBoardToBeStillAndTheLevelToGoOn) {
    Prefs::SetString("Powerup0", "Bomb");
    Play(kRow);
    Flick(Direction::Up);
    ASSERT_TRUE(board().onMove);
    // Called directly rather than through a tap, so the refusal comes from the booster's own rules
    // and not from the handling of touches.
    boosters().ClickOnPower(0);
    EXPECT_FALSE(boosters().onTargeting) << "the cubes are still sliding";
    StepUntil([] { return !board().onMove; });
    // Set by hand with the board still again, so that the end of the level is the one reason left
    // to refuse.
    root().won = true;
    boosters().ClickOnPower(0);
    EXPECT_FALSE(boosters().onTargeting) << "the level is over";
    EXPECT_EQ(kind(0), PowerupType::Bomb);
}

}  // namespace
}  // namespace test
