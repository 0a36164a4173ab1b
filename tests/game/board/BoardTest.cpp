/*
 * Plays whole moves on small boards drawn as text and checks where the cubes end up and what the
 * move sets off. A swipe sorts the cubes, slides them, collects those that reach a fitting goal,
 * and at its end settles the grid, combos, countdowns and popups. Many tests compare the board as
 * a string, while others count frames to pin down timing. Board and scene are rebuilt by Play, so
 * pointers and spies have to be taken after it.
 */
#include "engine/core/Random.h"
#include "game/boosters/PowerupManager.h"
#include "game/root/ReloadSceneSettings.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

class Board : public GameTest {
protected:
    /// The cubes on the grid as letters, rows from the top and separated by '/'; iced ones as 'e' to 'h'.
    static std::string Cubes() {
        std::vector<std::string> rows(board().gridHeight, std::string(board().gridWidth, '.'));
        for (const Cube* cube : board().listCubes) {
            // The list, the grid and the transforms each hold a cube's place; reading the board as
            // text also checks that the three agree. It is meant for a settled board, since a
            // sliding cube is not yet at its cell's position.
            EXPECT_EQ(board().grid[cube->x][cube->y]->currentCube, cube);
            EXPECT_THAT(cube->transform()->localPosition(), IsNear(Vec3(cube->x, 0.6f, cube->y)));
            // The grid counts y from the bottom and the text counts rows from the top. An iced
            // cube of the second type becomes 'f', a plain one 'b'; walls, gaps and goals are left
            // as '.'.
            rows[board().gridHeight - 1 - cube->y][cube->x] =
                static_cast<char>((cube->isIce ? 'e' : 'a') + static_cast<int>(cube->type));
        }
        std::string text;
        for (const std::string& row : rows) text += (text.empty() ? "" : "/") + row;
        return text;
    }
    static std::string ListOrder() {
        std::string order;
        for (const Cube* cube : board().listCubes)
            order += static_cast<char>('a' + static_cast<int>(cube->type));
        return order;
    }
    static Cube* BonusCube() {
        const auto found =
            std::ranges::find_if(board().listCubes, [](const Cube* cube) { return cube->isBonus; });
        return found == board().listCubes.end() ? nullptr : found->get();
    }
    int FramesOfMove(Direction direction) {
        // Starts the move directly and counts frames until the board reports it over, so the
        // result is the length of the move itself.
        controls().Move(direction);
        return FramesUntil([] { return !board().onMove; });
    }
};

TEST_F(Board, CubesSlideUntilSomethingStopsThem) {
    // In "ee.ae.e.#" the ice cracks from the wall backwards: the two nearest iced cubes turn
    // plain, and the plain 'a' behind them ends the chain, leaving the last two iced. A gap, the
    // board's edge or a goal stops an iced cube without cracking it. In "A..e#" the first R moves
    // nothing and cracks nothing, so L leaves the cube iced beside the goal and the second R
    // cracks it.
    const std::tuple<std::vector<std::string>, const char*, const char*> cases[] = {
        {{"a.b..", "c.#d.", "a. .."}, "R", "...ab/.c..d/.a..."},
        {{"a.", "..", "bc"}, "U", "ac/b./.."},
        {{"Aa.ab.a"}, "L", ".ba...."},
        {{"b", "a", "c", "X"}, "D", "b/a/c/."},
        {{"c", "b", "a", "X"}, "D", "././c/."},
        {{"e..A"}, "R", "..e."},
        {{"ee.ae.e.#"}, "R", "...eeaaa."},
        {{"e..a#", "e.. #", "e...."}, "R", "..ea./..e../....e"},
        {{"A..e#"}, "RLR", "...a."},
    };
    for (const auto& [rows, moves, expected] : cases) {
        Play({rows});
        Swipe(moves);
        EXPECT_EQ(Cubes(), expected) << rows[0];
    }
}

TEST_F(Board, TheCubeNearestTheTargetSideGoesFirstAndTiesKeepTheirOrder) {
    Play({{"....", ".ab.", ".cd.", "...."}});
    // Each sort starts from the order the last move left. After R the list is b, d, a, c; D then
    // puts the bottom row first, and d stays ahead of c because it already was, which gives
    // "dcba".
    for (const auto& [move, order] : {std::pair{"R", "bdac"}, {"D", "dcba"}, {"L", "cadb"}, {"U", "abcd"}}) {
        Swipe(move);
        EXPECT_EQ(ListOrder(), order) << move;
    }
    EXPECT_EQ(manager().moveCount, 4);
}

TEST_F(Board, TiesKeepTheirOrderInALineTooLongForAPlainSort) {
    // All twenty cubes share a row, so for a vertical move they all tie. Common library sorts
    // handle short ranges by insertion, which keeps ties in order, so a handful of cubes would not
    // reveal an unstable sort.
    Play({{std::string(20, '.'), "abcdabcdabcdabcdabcd", std::string(20, '.')}});
    const std::string authored = ListOrder();
    for (const char* move : {"U", "D", "D"}) {
        Swipe(move);
        EXPECT_EQ(ListOrder(), authored) << move;
    }
}

TEST_F(Board, ASettledGridHoldsOnlyTheCubesStillInPlay) {
    Play({{"bbb.B", "c...#", "a...A"}});
    Swipe("R");
    // The three 'b' cubes and the 'a' are collected, and 'c' stops at the wall. A goal that kept
    // hold of a collected cube would show up below as a dead cube in the grid.
    ASSERT_EQ(board().listCubes.size(), 1u);
    for (const auto& column : board().grid) {
        for (const TileGrid* tile : column) {
            if (!tile->currentCube) continue;
            EXPECT_FALSE(tile->currentCube->dead) << tile->x << ", " << tile->y;
            EXPECT_EQ(tile->currentCube, board().listCubes[0]);
        }
    }
}

TEST_F(Board, TheWinPanelCoversTheWholeBoardAndStaysOverItAsItRises) {
    for (const BoardArt& art : {kOneMoveBoard, BoardArt{{"a...", "....", "....", "....", "....", "...A"}}}) {
        Play(art);
        const Transform* picture = board().overlaySprite->transform();
        // The screen position is noted before the win. The panel rises in the world, so to stay
        // over the same point on screen it has to move along the camera's line of sight.
        const Vec2 middle(root().mainCamera->WorldToScreenPoint(picture->position()));
        board().OnWin();
        // The picture's corners, in world units from its middle.
        const Vec3 corner = glm::abs(picture->TransformPoint({0.5f, 0.5f, 0}) - picture->position());
        // A cell is one world unit wide, so the picture's full width, twice the half measured
        // above, can be compared with the number of columns.
        EXPECT_GE(2 * corner.x, board().gridWidth);
        EXPECT_GE(2 * corner.z, board().gridHeight);
        for (int frame = 0; frame < 45; frame += 9) {
            Step(9);
            EXPECT_THAT(Vec2(root().mainCamera->WorldToScreenPoint(picture->position())), IsNear(middle));
        }
        EXPECT_GT(picture->position().y, 4);
    }
}

TEST_F(Board, ASwipeThatMovesNothingIsNotCounted) {
    // With sound effects switched on, a count of zero swipe sounds means that none was asked for.
    Prefs::SetInt("HasSFX", 1);
    Play({{"#2.A"}});
    Swipe("LU");
    EXPECT_EQ(Cubes(), ".a..");
    // Neither the move count nor the countdown may change when wall and edge hold the cube, yet
    // the attempt still marks the level as started.
    EXPECT_EQ(std::tuple(manager().moveCount, CountPlayed("swipe"), board().listCubes[0]->countdown),
              std::tuple(0, 0, 2));
    EXPECT_TRUE(root().hasStarted);
}

TEST_F(Board, AMoveLastsAsLongAsItsLongestRealSlide) {
    for (const MovementSmoothing smoothing : {MovementSmoothing::Memory, MovementSmoothing::Semi}) {
        Play({{"a.....", "b.####", "#.####"}});
        root().hasRoll = true;
        controls().smoothing = smoothing;
        const Cube* a = board().listCubes[0];
        // Five cells at six frames each make 30 frames, and the roll is ten degrees a cell. The
        // other cube slides one cell and does not shorten the move.
        EXPECT_EQ(FramesOfMove(Direction::Right), 30);
        const Quat rolled = a->transform()->localRotation;
        // The dot product of two unit quaternions is 1 when they describe the same rotation.
        EXPECT_NEAR(glm::dot(rolled, Euler({0, 0, -50})), 1, 1e-5f);

        // The cube that slid five cells before stays where it is now.
        EXPECT_EQ(FramesOfMove(Direction::Down), 6);
        EXPECT_EQ(a->transform()->localRotation, rolled);
    }
}

TEST_F(Board, IceCracksDownTheLineOneCubeAfterAnother) {
    Play({{"ee.#"}});
    const Cube *back = board().listCubes[0], *front = board().listCubes[1];
    FramesOfMove(Direction::Right);
    // Both cubes lose their ice in the rules as soon as the move ends; just the picture of the ice
    // on the rear cube lingers, for eight more frames.
    EXPECT_TRUE(!front->isIce && !back->isIce && !IsShown(front->ice));
    EXPECT_EQ(FramesUntil([&] { return !IsShown(back->ice); }), 8);
}

TEST_F(Board, CollectedCubesPopCountAndRaiseAComboThatDecays) {
    Play({{"bbb.B", "c...#"}});
    const Cube* first = board().listCubes[2];
    controls().Move(Direction::Right);
    // Twelve frames cover the two cells from x = 2 to the goal at x = 4. The cube has popped by
    // then but stays in the list until the move is over, hence four entries.
    Step(12);
    EXPECT_TRUE(first->dead && first->fx->isPlaying() && first->transform()->localScale == Vec3(0));
    EXPECT_EQ(std::pair(board().combo, board().listCubes.size()), std::pair(1, std::size_t{4}));

    StepUntil([] { return !board().onMove; });
    // The end of the move resets the running combo to 0 and hands its size and colour on: three
    // cubes of type 1.
    EXPECT_EQ(std::tuple(board().combo, manager().lastComboID, manager().totalCombo, root().cubesCollected()),
              std::tuple(0, 1, 3.0f, 3));
    StepSeconds(1);
    EXPECT_NEAR(manager().totalCombo, 1.5f, 1e-3f);
    StepSeconds(2);
    EXPECT_EQ(manager().totalCombo, 0);
}

TEST_F(Board, ACountdownTurnsRedAtThreeAndAsksToBeSavedOnceAtZero) {
    // Both cubes count down together and reach zero on the same move, so two of them ask for the
    // popup at once.
    Play({{"..", "44"}});
    const TextMesh& number = *board().listCubes[0]->countdownVisual;
    const Color red{1, 0, 0, 1};
    EXPECT_NE(number.color, red);
    Swipe("U");
    EXPECT_TRUE(number.text == "3" && number.color == red);
    Swipe("DU");
    EXPECT_FALSE(IsShown(ui().saveMeCountdownPopup));
    Swipe("D");
    EXPECT_TRUE(IsShown(ui().saveMeCountdownPopup) && !controls().isOn);
    StepSeconds(1);
    EXPECT_EQ(ui().saveMeCountdownPopup->background->color.a, 0.8f) << "one fade, to the authored alpha";
}

TEST_F(Board, TheEndOfAMoveWinsBeforeItTicksAndAsksForMovesBeforeItAsksToSave) {
    // The countdown of 2 reaches zero on the very move that uses up the budget, so both popups are
    // due and the one for moves wins.
    Play({{"..", "2A"}, 1});
    Swipe("UD");
    StepSeconds(1);
    EXPECT_TRUE(IsShown(ui().popupMoreMoves) && !IsShown(ui().saveMeCountdownPopup));

    Play({{".A", "2#"}, 1});
    Swipe("U");
    // The first flick carries the cube into the goal on the move that would bring its countdown to
    // 0. The second arrives while that move is still running and is queued.
    Flick(Direction::Right);
    Flick(Direction::Down);
    StepSeconds(1);
    EXPECT_TRUE(root().won && !IsShown(ui().popupMoreMoves) && !IsShown(ui().saveMeCountdownPopup));
    EXPECT_EQ(controls().lastMove, Direction::Right) << "the win dropped the queued swipe";
}

TEST_F(Board, ACubeThatCannotArriveExplodesAndTheMoveStillEnds) {
    Play({{"a.A", "b.#"}});
    Cube* cube = board().listCubes[0];
    // Without its effect object the cube fails on reaching the goal. The error must stay with that
    // cube: it explodes uncounted, and the move still ends so that play can go on.
    Destroy(cube->fx->gameObject());
    Swipe("R");
    TakeError("Encountered an error while ending this cube's move. Exploding it now. Details : ");
    EXPECT_TRUE(cube->dead && !board().onMove);
    EXPECT_EQ(root().cubesCollected(), 0);
}

TEST_F(Board, OnlyABombFreesTheStarsOfAnExplodingCubeAndOnlyOnce) {
    Play({.rows = {"aaaa.A"}, .amountOfStarCubes = 4});
    std::vector<Cube*> starred;
    std::ranges::copy_if(board().listCubes, std::back_inserter(starred),
                         [](const Cube* cube) { return cube->hasStar; });
    // Asking for four stars does not promise four, and the checks below need two starred cubes.
    ASSERT_GE(starred.size(), 2u);
    // A plain explosion pays nothing and the repeated bomb pays nothing more, so the bank ends at
    // the 10 of a single star.
    starred[0]->Explode();
    starred[1]->Explode(true);
    starred[1]->Explode(true);
    StepSeconds(2);
    EXPECT_EQ(root().m_Bank, 10);
    EXPECT_EQ(root().cubesCollected(), 0);
}

TEST_F(Board, CubesAndGoalsTakeTheLevelsColoursAndCornersThoseOfTheirEdges) {
    Play({{"XCC", "Ddb", "Dbd"}});
    const std::vector<MaterialPtr>& colors = board().levelMats;
    // The types are listed in order of first appearance: 'd' is met before 'b', hence 3 before 1.
    EXPECT_THAT(board().typesInLevel, ElementsAre(3, 1));
    EXPECT_EQ(board().listCubes[0]->meshRenderer->material(), colors[3]);
    EXPECT_THAT(board().grid[1][2]->graph->materials, ElementsAre(colors[2]));
    // The corner takes its colours from the goals beside it, 'C' along the row and 'D' down the
    // column.
    EXPECT_THAT(board().grid[0][2]->graph->materials, ElementsAre(colors[2], colors[3]));
}

TEST_F(Board, TheBonusCubeGetsLikelierWithEveryBoardWithoutOne) {
    struct Case {
        int finished;
        bool isBoss, tutorialShown;
        float chance;
        const char* row;
        bool hasBonus;
        int streakAfter;
    };
    config.BoostersConfig.IsEnabled = true;
    settings->firstLevelWithPowerups = 4;
    // With 20 a board and four boards gone without a bonus, the fifth is certain, as 5 x 20 makes
    // 100. An unseen tutorial forces one even at a chance of 0. A board with no plain cube still
    // lengthens the streak, while a boss or a level before the fourth leaves it at 4.
    for (const Case c : {Case{3, false, true, 20, "aa.A", true, 0},
                         {3, false, true, 0, "aa.A", false, 5},
                         {3, false, false, 0, "aa.A", true, 0},
                         {3, false, true, 20, "e3.A", false, 5},
                         {3, false, true, 20, "...A", false, 5},
                         {2, false, false, 20, "aa.A", false, 4},
                         {3, true, false, 20, "aa.A", false, 4}}) {
        Prefs::SetInt("LastLevelFinished", c.finished);
        Prefs::SetInt("TutoBoosterShown", c.tutorialShown);
        settings->chanceOfBonusCubePerLevel = c.chance;
        ReloadSceneSettings::levelsWithoutBonusCubeInARow = 4;
        Play({BoardArt{{c.row}}}, c.isBoss);
        EXPECT_EQ(BonusCube() != nullptr, c.hasBonus) << c.row;
        EXPECT_EQ(ReloadSceneSettings::levelsWithoutBonusCubeInARow, c.streakAfter) << c.row;
    }
}

TEST_F(Board, ABonusCubeFitsAnyGoalAndEarnsABooster) {
    struct PowerupSpy : PowerupManager {
        int AddNewPower(float delay) override { return delays.push_back(delay), 0; }
        std::vector<float> delays;
    };
    config.BoostersConfig.IsEnabled = true;
    settings->firstLevelWithPowerups = 1;
    settings->chanceOfBonusCubePerLevel = config.PermanentBoosters.chanceOfBonusCubePerLevel = 100;
    Prefs::SetInt("TutoBoosterShown", 1);
    for (const bool permanent : {false, true}) {
        config.PermanentBoosters.IsEnabled = permanent;
        Play({{"a.C"}});
        // Play has just built the scene, so the spy has to be put in place after it and before the
        // swipe.
        auto* spy = root().gameObject()->AddComponent<PowerupSpy>();
        root().powerupManager = spy;
        Swipe("R");
        EXPECT_TRUE(root().won);
        EXPECT_THAT(spy->delays, ElementsAre(permanent ? 0.6f : 0));
    }
}

TEST_F(Board, TheBackgroundFollowsTheKindOfLevel) {
    // Looked up anew on each call, because loading the scene replaces the root.
    const auto background = [] { return root().backgroundPlane->material(); };
    Play(kOneMoveBoard);
    EXPECT_EQ(background(), settings->zoningMats[0]);
    Play({kOneMoveBoard}, true);
    EXPECT_EQ(background(), manager().bossBackgroundMat);

    config.FlowChange.IsEnabled = true;
    // Nine finished levels make this the tenth, which carries star cubes.
    Prefs::SetInt("LastLevelFinished", 9);
    Play(kOneMoveBoard);
    EXPECT_EQ(background(), manager().starBackgroundMat);
    Prefs::SetInt("LastLevelFinished", 10);
    LoadMain();
    EXPECT_EQ(background()->GetColor("_Color_2"), settings->gameBackgroundColors2[1]);

    config.ZoningConfig.IsEnabled = true;
    LoadMain();
    EXPECT_TRUE(!IsShown(root().backgroundPlane) && GameObject::Find("Background"));
}

}  // namespace
}  // namespace test
